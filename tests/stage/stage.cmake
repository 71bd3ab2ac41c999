qv_add_test(stage_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/stage_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stage_portrait_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stage_endings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_stage)
