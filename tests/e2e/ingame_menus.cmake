# The in-game screens in the real program, through qvplay: each part of the check a case of its
# own (checks/qvplay_ingame_menus.cmake).
foreach(part Save Load Status Outfit Gift)
  string(TOLOWER ${part} _part)
  qv_add_qvplay_check(qvplay.InGameMenus${part} SCRIPT qvplay_ingame_menus.cmake WORK qvplay-ingame-menus-${_part}
    DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame -DPART=${_part}
    TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
endforeach()
