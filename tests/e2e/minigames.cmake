# qvplay with the mini-game host as its first state (a test build only; the game never lists it).
add_executable(qvplay-minigames ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/MiniGameStates.cpp)
target_link_libraries(qvplay-minigames PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)

# Each of the six games played on the sample world with scripted input to its result, with
# screenshots of the game in play and of its result screen.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.MiniGames
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay-minigames> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/minigames -DWORK=${CMAKE_CURRENT_BINARY_DIR}/minigame-runs
      -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_minigames.cmake)
  set_tests_properties(qvplay.MiniGames PROPERTIES TIMEOUT 300)
endif()

# Games that cannot load: a damaged quiz file in a human play-through, and game 2 without its hit
# map. Each leaves one console line and result 0, and the run goes on.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.MiniGamesThatCannotLoad
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames>
      -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/minigames -DWORK=${CMAKE_CURRENT_BINARY_DIR}/minigame-load-runs
      -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_minigame_loads.cmake)
  set_tests_properties(qvplay.MiniGamesThatCannotLoad PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
