qv_add_test(engine_found_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/error_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/timer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/installable_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/utility_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_object_2d_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_manager_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/PictureFolder.cpp
  LIBS qv_engine qv_tools)
target_include_directories(engine_found_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
