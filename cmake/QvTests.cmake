# qv_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [TIMEOUT seconds]): one GoogleTest program, its
# cases registered with CTest (each case 300 s at most unless TIMEOUT says otherwise, for the
# end-to-end programs that write a whole sample world first). Tests run in their own build folder
# and never need a display or a sound card.
find_package(GTest REQUIRED)
include(GoogleTest)
function(qv_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  set(fixture "")
  if(name MATCHES "^e2e_")
    list(APPEND env "QV_SAMPLEWORLD_ONCE=${QV_SAMPLEWORLD_ONCE}")
    set(fixture FIXTURES_REQUIRED qv_sampleworld)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${fixture})
  # The environment is set on the discovered cases by a file of their own: passed through the
  # discovery's PROPERTIES, a list loses every entry but the first.
  set(envfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${envfile} "if(DEFINED ${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envfile})
endfunction()

# The end-to-end cases start from a new sample world each. A ctest run writes it once
# (sampleworld.WrittenOnceForTheRun) and the cases copy it: QV_SAMPLEWORLD_COMMAND is the writer's
# command line for the programs (tests/e2e/checks/sampleworld_once.sh), the checks' scripts copy it
# in FreshSampleWorld.cmake. qv_mark_sample_world_cases() gives the cases registered by name the
# fixture and the folder.
set(QV_SAMPLEWORLD_ONCE ${CMAKE_BINARY_DIR}/sampleworld-once/world)
set(QV_SAMPLEWORLD_COMMAND "sh ${CMAKE_SOURCE_DIR}/tests/e2e/checks/sampleworld_once.sh $<TARGET_FILE:qv-sampleworld>")
function(qv_mark_sample_world_cases)
  if(NOT TARGET qv-sampleworld)
    return()
  endif()
  add_test(NAME sampleworld.WrittenOnceForTheRun COMMAND ${CMAKE_COMMAND}
    -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DWORK=${CMAKE_BINARY_DIR}/sampleworld-once
    -P ${CMAKE_SOURCE_DIR}/tests/e2e/checks/FreshSampleWorld.cmake)
  set_tests_properties(sampleworld.WrittenOnceForTheRun PROPERTIES FIXTURES_SETUP qv_sampleworld TIMEOUT 600)
  get_property(tests DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
  foreach(t IN LISTS tests)
    if(t MATCHES "^(qvplay|quorvane|sampleworld)[.]" AND NOT t MATCHES "^sampleworld[.](WrittenOnceForTheRun|UpdateKeeps)")
      set_property(TEST ${t} APPEND PROPERTY FIXTURES_REQUIRED qv_sampleworld)
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "QV_SAMPLEWORLD_ONCE=${QV_SAMPLEWORLD_ONCE}")
    endif()
  endforeach()
endfunction()
