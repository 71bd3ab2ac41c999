qv_add_test(engine_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_engine)
