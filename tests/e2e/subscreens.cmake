# qvplay with the stage's screens opened by the sample world's scripts as its first state (a test
# build only; the game never lists it), and the check of each screen on the sample world.
add_executable(qvplay-subscreens ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/SubScreenShowcaseStates.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/SubScreenShowcase.cpp)
target_include_directories(qvplay-subscreens PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qvplay-subscreens PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.StageSubScreens
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay-subscreens> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/subscreens -DWORK=${CMAKE_CURRENT_BINARY_DIR}/subscreen-runs
      -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_subscreens.cmake)
  set_tests_properties(qvplay.StageSubScreens PROPERTIES TIMEOUT 300)
endif()
