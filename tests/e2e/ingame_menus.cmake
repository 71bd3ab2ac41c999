# The in-game screens in the real program, through qvplay.
qv_add_qvplay_check(qvplay.InGameMenusSaveAndLoad SCRIPT qvplay_ingame_menus.cmake WORK qvplay-ingame-menus
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
    -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame
  TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
