qv_add_test(platform_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_platform)
qv_add_test(platform_words_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/words_test.cpp
  LIBS qv_platform)
