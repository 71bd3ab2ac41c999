# qv_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [TIMEOUT seconds]): one GoogleTest program, its
# cases registered with CTest (each case 300 s at most unless TIMEOUT says otherwise; a case that
# plays the game takes a copy of the run's sample world, so none needs more). Tests run in their own
# build folder and never need a display or a sound card.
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
  # The port's words outside the game follow the locale: the unit tests read them in English.
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8")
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

# The sample world is made once per ctest run (the fixture sampleworld.WrittenOnceForTheRun, a copy
# of the world the build writes to install,
# into QV_SAMPLEWORLD_ONCE) and every test that needs one takes a copy of it instead of running the
# writer, which takes most of a minute under the sanitizers:
#   qv_uses_sample_world(TEST...)   the tests run after the fixture and see QV_SAMPLEWORLD_ONCE.
# A test then gets its own copy through QV_SAMPLEWORLD_COMMAND in a program (a command line taking
# the folder: tests/e2e/checks/sampleworld_once.sh, the writer itself when the fixture is not
# there) or through checks/FreshSampleWorld.cmake in a check's script. The copy is the test's to
# write into; nothing writes into the shared folder. The cases of the e2e_ programs and the tests
# named qvplay.*, quorvane.* and sampleworld.* get the fixture by themselves.
function(qv_uses_sample_world)
  if(NOT TARGET qv-sampleworld)
    return()
  endif()
  foreach(t IN LISTS ARGN)
    set_property(TEST ${t} APPEND PROPERTY FIXTURES_REQUIRED qv_sampleworld)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "QV_SAMPLEWORLD_ONCE=${QV_SAMPLEWORLD_ONCE}")
  endforeach()
endfunction()
function(qv_mark_sample_world_cases)
  if(NOT TARGET qv-sampleworld)
    return()
  endif()
  add_test(NAME sampleworld.WrittenOnceForTheRun COMMAND ${CMAKE_COMMAND}
    -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DWORK=${CMAKE_BINARY_DIR}/sampleworld-once
    -P ${CMAKE_SOURCE_DIR}/tests/e2e/checks/FreshSampleWorld.cmake)
  set_tests_properties(sampleworld.WrittenOnceForTheRun PROPERTIES FIXTURES_SETUP qv_sampleworld TIMEOUT 300)
  # The build writes the world it installs; the run's shared world is a copy of it.
  if(QV_BUILT_WORLD)
    set_property(TEST sampleworld.WrittenOnceForTheRun PROPERTY ENVIRONMENT "QV_SAMPLEWORLD_ONCE=${QV_BUILT_WORLD}")
  endif()
  get_property(tests DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
  foreach(t IN LISTS tests)
    if(t MATCHES "^(qvplay|quorvane|sampleworld)[.]" AND NOT t MATCHES "^sampleworld[.]WrittenOnceForTheRun")
      qv_uses_sample_world(${t})
    endif()
  endforeach()
endfunction()

# qv_add_qvplay_check(NAME SCRIPT file.cmake WORK folder [PLAYER target] [DEFINES -DKEY=VALUE...]
#                     [TIMEOUT seconds] [ENVIRONMENT VAR=VALUE...] [PROPERTIES key value...]): one
# check of the game through the headless driver, a CMake script of tests/e2e/checks/ run as
#   cmake -DQVPLAY=<PLAYER's program> DEFINES... -DWORK=<this build folder>/WORK -P checks/SCRIPT
# PLAYER is qvplay unless named (qvplay-minigames, qvplay-subscreens); TIMEOUT, ENVIRONMENT and
# PROPERTIES (FIXTURES_REQUIRED ...) are the test's own, unset when not given. A name starting
# qvplay. gets the run's sample world (qv_mark_sample_world_cases).
function(qv_add_qvplay_check name)
  cmake_parse_arguments(ARG "" "SCRIPT;WORK;PLAYER;TIMEOUT" "DEFINES;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT ARG_PLAYER)
    set(ARG_PLAYER qvplay)
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:${ARG_PLAYER}> ${ARG_DEFINES}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${ARG_WORK} -P ${CMAKE_CURRENT_LIST_DIR}/checks/${ARG_SCRIPT})
  set(properties ${ARG_PROPERTIES})
  if(ARG_TIMEOUT)
    list(PREPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(properties)
    set_tests_properties(${name} PROPERTIES ${properties})
  endif()
  # Apart: a list passed among the others would be split into names and values.
  if(ARG_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()
