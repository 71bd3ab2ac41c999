qv_add_test(platform_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp
  LIBS qv_platform)
