# Names typed on the on-screen keyboard, the history of the lines and the page of the controls, with a controller
# (checks/qvplay_pad_reading.cmake), each part a case of its own.
if(TARGET qv-sampleworld)
  foreach(part Names History Controls)
    string(TOLOWER ${part} _lower)
    add_test(NAME qvplay.ControllerReading${part}
      COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
        -DPART=${_lower} -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/pad-reading-${_lower} -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_pad_reading.cmake)
    set_tests_properties(qvplay.ControllerReading${part} PROPERTIES TIMEOUT 300
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
