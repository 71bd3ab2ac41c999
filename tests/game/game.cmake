# The composition: the application object, and what the game installs into the folders below it
# (the console's "run", the in-game state's screens).
qv_add_test(game_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/commandline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenarioscreens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controls_sheets_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/PictureFolder.cpp
  LIBS qv_game qv_tools)
target_include_directories(game_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/tests/world)
