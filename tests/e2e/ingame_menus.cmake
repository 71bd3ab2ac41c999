# The in-game screens in the real program, through qvplay.
add_test(NAME qvplay.InGameMenusSaveAndLoad
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
    -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-ingame-menus
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_ingame_menus.cmake)
set_tests_properties(qvplay.InGameMenusSaveAndLoad PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
