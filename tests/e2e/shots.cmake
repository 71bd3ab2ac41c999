# The judge of the screenshots that the qvplay checks of the title and setup pages, the in-game
# menus, the stage's screens and the mini-games leave in their work folders: each check runs it
# with its own test filter on its folder (QV_SHOTS), after its runs (checks/ShotChecks.cmake).
add_executable(e2e_screen_shots
  ${CMAKE_CURRENT_LIST_DIR}/ShotProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShotText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ingame_menus_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/subscreens_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minigames_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pads_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boxes_menus_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/boxes_stage_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pads_reading_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/damaged_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/words_shot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_shot_test.cpp
)
target_include_directories(e2e_screen_shots PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(e2e_screen_shots PRIVATE qv_game qv_tools GTest::gtest GTest::gtest_main)
