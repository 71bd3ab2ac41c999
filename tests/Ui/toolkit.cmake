qv_add_test(ui_toolkit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/overlays_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogue_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_game)
