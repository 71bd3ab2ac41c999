# Names typed on the on-screen keyboard, the history of the lines and the page of the controls, with a controller
# (checks/qvplay_pad_reading.cmake), each part a case of its own.
if(TARGET qv-sampleworld)
  foreach(part Names History Controls)
    string(TOLOWER ${part} _lower)
    qv_add_qvplay_check(qvplay.ControllerReading${part} SCRIPT qvplay_pad_reading.cmake WORK pad-reading-${_lower}
      DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DPART=${_lower}
        -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
      TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  endforeach()
endif()
