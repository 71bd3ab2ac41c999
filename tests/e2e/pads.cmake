# A game controller alone plays the game (checks/qvplay_pads.cmake).
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.Controller
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames>
      -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/pad-runs -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_pads.cmake)
  set_tests_properties(qvplay.Controller PROPERTIES TIMEOUT 600
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
