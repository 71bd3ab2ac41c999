# The board through qvplay on the sample world (a new game to its first turns), with a screenshot
# kept in the build tree for a person to look at.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_board_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_shot_test.cpp
    LIBS qv_platform)
  target_compile_definitions(e2e_board_tests PRIVATE
    QV_SAMPLEWORLD="$<TARGET_FILE:qv-sampleworld>" QV_QVPLAY="$<TARGET_FILE:qvplay>"
    QV_BOARD_INPUT="${CMAKE_CURRENT_LIST_DIR}/board/newgame.input" QV_BOARD_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(e2e_board_tests qv-sampleworld qvplay)
endif()
