# A game controller alone plays the game (checks/qvplay_pads.cmake): the title to the board, a
# human's turn and the panel's menus, a scene's choice, the six mini-games, each part a case of
# its own.
if(TARGET qv-sampleworld)
  foreach(part title board menus choice minigames)
    string(SUBSTRING ${part} 0 1 _first)
    string(TOUPPER ${_first} _first)
    string(SUBSTRING ${part} 1 -1 _rest)
    qv_add_qvplay_check(qvplay.Controller${_first}${_rest} SCRIPT qvplay_pads.cmake WORK pad-runs-${part}
      DEFINES -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
        -DPART=${part} -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
      TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  endforeach()
endif()
# The stage's gift and shop screens by d-pad and A (their scripts in the test state of
# qvplay-subscreens).
if(TARGET qv-sampleworld)
  qv_add_qvplay_check(qvplay.ControllerSubscreens SCRIPT qvplay_pads.cmake WORK pad-runs-subscreens
    PLAYER qvplay-subscreens
    DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DPART=subscreens -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
    TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
endif()
# Every box of the board and the stage answered with A and with B (checks/qvplay_boxes_stage.cmake).
if(TARGET qv-sampleworld)
  foreach(part board ending stage)
    string(SUBSTRING ${part} 0 1 _first)
    string(TOUPPER ${_first} _first)
    string(SUBSTRING ${part} 1 -1 _rest)
    qv_add_qvplay_check(qvplay.ControllerBoxesStage${_first}${_rest} SCRIPT qvplay_boxes_stage.cmake
      WORK boxes-stage-${part}
      DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSUBSCREENS=$<TARGET_FILE:qvplay-subscreens> -DPART=${part}
        -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
      TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  endforeach()
endif()
