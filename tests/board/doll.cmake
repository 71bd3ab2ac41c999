qv_add_test(board_doll_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/doll_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_ui)
