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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
