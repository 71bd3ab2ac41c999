qv_add_test(e2e_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/input_path_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_qvplay_input qv_game)
target_include_directories(e2e_input_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
