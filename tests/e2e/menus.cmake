# The title, the gallery and the new-game pages in the real program, through qvplay.
qv_add_qvplay_check(qvplay.TitleAndNewGamePages SCRIPT qvplay_title_menus.cmake WORK qvplay-title-menus
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
  TIMEOUT 300)
