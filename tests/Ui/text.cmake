qv_add_test(ui_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fontdrawer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_screenshot_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_ui)
