qv_add_test(platform_folders_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/owned_copy_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_platform)
