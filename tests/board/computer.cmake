qv_add_test(computer_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pathfinder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiteralPathFinder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/minimap_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/computerturn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/computeritems_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_board qv_tools)
