qv_add_test(stage_subscreen_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subscreens_timed_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subscreens_input_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_stage qv_tools)
