qv_add_test(world_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WorldDoubles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drama_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gameworld_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loaddata_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kept_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readlines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assembler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/interp_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worldcommands_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_world qv_tools)
