qv_add_test(board_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mapfiles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boardworld_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/savedboard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequencer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenario_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_board qv_tools)
