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
# Every yes/no and OK box answered with A and with B, a table of the boxes in each script, a
# short case for each part: the title, the setup pages, the system menu and the bag
# (checks/qvplay_boxes_menus.cmake); the board and the stage (checks/qvplay_boxes_stage.cmake).
if(TARGET qv-sampleworld)
  foreach(part Setup Title System Slots Bag)
    string(TOLOWER ${part} _part)
    qv_add_qvplay_check(qvplay.ControllerBoxesMenus${part} SCRIPT qvplay_boxes_menus.cmake
      WORK box-runs-menus-${_part}
      DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DPART=${_part} -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
        -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads -DINGAME=${CMAKE_CURRENT_LIST_DIR}/ingame
      TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  endforeach()
  foreach(part Board Ending Stage)
    string(TOLOWER ${part} _part)
    qv_add_qvplay_check(qvplay.ControllerBoxesStage${part} SCRIPT qvplay_boxes_stage.cmake
      WORK box-runs-stage-${_part}
      DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSUBSCREENS=$<TARGET_FILE:qvplay-subscreens> -DPART=${_part}
        -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
      TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  endforeach()
endif()
