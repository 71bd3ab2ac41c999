qv_add_test(platform_render_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_test.cpp ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/softraster_test.cpp ${CMAKE_CURRENT_LIST_DIR}/framescaler_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_tools qv_platform)
