# A game controller alone plays the game (checks/qvplay_pads.cmake): the title to the board, a
# human's turn and the panel's menus, a scene's choice, the six mini-games, each part a case of
# its own.
if(TARGET qv-sampleworld)
  foreach(part title board menus choice minigames)
    string(SUBSTRING ${part} 0 1 _first)
    string(TOUPPER ${_first} _first)
    string(SUBSTRING ${part} 1 -1 _rest)
    add_test(NAME qvplay.Controller${_first}${_rest}
      COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames>
        -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DPART=${part}
        -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DPADS=${CMAKE_CURRENT_LIST_DIR}/pads
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/pad-runs-${part} -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_pads.cmake)
    set_tests_properties(qvplay.Controller${_first}${_rest} PROPERTIES TIMEOUT 300
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
