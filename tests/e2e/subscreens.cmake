# qvplay with the stage's screens opened by the sample world's scripts as its first state (a test
# build only; the game never lists it), and the check of each screen on the sample world.
add_executable(qvplay-subscreens ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/SubScreenShowcaseStates.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/SubScreenShowcase.cpp)
target_include_directories(qvplay-subscreens PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qvplay-subscreens PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)
if(TARGET qv-sampleworld)
  qv_add_qvplay_check(qvplay.StageSubScreens SCRIPT qvplay_subscreens.cmake WORK subscreen-runs PLAYER qvplay-subscreens
    DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/subscreens
    TIMEOUT 300)
endif()
