qv_add_test(engine_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/font_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_commands_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_engine)
