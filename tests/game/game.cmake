qv_add_test(game_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/scenarioscreens_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_game qv_tools)
