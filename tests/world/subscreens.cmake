qv_add_test(world_subscreen_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WorldDoubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subscreens_timed_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subscreens_input_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_world qv_tools)
