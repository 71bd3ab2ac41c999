qv_add_test(menus_title_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_menus qv_tools)
qv_add_test(menus_ingame_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/system_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screens_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_menus qv_tools)
