qv_add_test(rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WorldDoubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mapevent_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_kill_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_world qv_tools)
