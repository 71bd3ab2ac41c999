# QV_QUICK_BUILD: the build that scripts/test makes on a clean machine, with no compiler cache, in as
# little compile time as the same code allows.
#   - Unity batches: the sources of each target are compiled a few at a time as one unit, so the
#     headers they share (the test framework, <filesystem>, the project's own) are parsed and their
#     inline code generated once per batch instead of once per file.
#   - The test programs share one precompiled header of the test framework and the standard
#     library, made once for all of them.
# Both hide a missing include in a file that another file of its batch (or the precompiled header)
# happens to provide, so the default build leaves them off and compiles every file alone: a
# developer's build still finds the include a file lacks.
option(QV_QUICK_BUILD "Unity batches and a shared precompiled test header (the clean build of scripts/test)" OFF)

# qv_quick_build_tests(): called once every test program exists. Each executable that links the
# test framework reuses the precompiled header of qv_test_pch: one header for all, where a header of
# each program's own would cost more to make than it saves.
function(qv_quick_build_tests)
  if(NOT QV_QUICK_BUILD)
    return()
  endif()
  add_library(qv_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/TestHeader.cpp)
  target_link_libraries(qv_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(qv_test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <filesystem> <fstream> <functional> <map> <memory> <set> <sstream>
    <string> <vector>)
  # Test files whose file-local helpers share a name with those of another file of their program:
  # each is compiled alone.
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/tests/e2e/minigames_shot_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/minigames/game04_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/softraster_test.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND "GTest::gtest" IN_LIST libs)
      target_precompile_headers(${t} REUSE_FROM qv_test_pch)
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      # A fixture in a file's anonymous namespace is the base of the test classes that the test
      # macros declare: the warning is meant for such a type in a header, and a batch includes the
      # file like one. The build of each file alone keeps the warning.
      target_compile_options(${t} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
  endforeach()
endfunction()
