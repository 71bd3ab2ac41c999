qv_add_test(pawn_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pawn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/humanturn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stepegg_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cards_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_board qv_tools)
