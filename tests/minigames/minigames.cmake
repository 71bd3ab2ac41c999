qv_add_test(minigames_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/host_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game01_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game02_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game04_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game05_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game06_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_minigames qv_tools)
