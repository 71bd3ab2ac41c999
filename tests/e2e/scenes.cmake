# Every scene of the sample world played in the real game, one after another, and the frame of each
# first line judged.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_scenes_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/scenes_shot_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_qvplay_input qv_game)
  target_include_directories(e2e_scenes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(e2e_scenes_tests PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}"
    QV_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(e2e_scenes_tests qv-sampleworld)
endif()
