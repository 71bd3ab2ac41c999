# qvplay with the mini-game host as its first state (a test build only; the game never lists it).
add_executable(qvplay-minigames ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/MiniGameStates.cpp)
target_link_libraries(qvplay-minigames PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)

# Each of the six games played on the sample world with scripted input to its result, with
# screenshots of the game in play and of its result screen.
if(TARGET qv-sampleworld)
  qv_add_qvplay_check(qvplay.MiniGames SCRIPT qvplay_minigames.cmake WORK minigame-runs PLAYER qvplay-minigames
    DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
      -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/minigames
    TIMEOUT 300)
endif()

# Games that cannot load: a damaged quiz file in a human play-through, and game 2 without its hit
# map. Each leaves one console line and result 0, and the run goes on.
if(TARGET qv-sampleworld)
  qv_add_qvplay_check(qvplay.MiniGamesThatCannotLoad SCRIPT qvplay_minigame_loads.cmake WORK minigame-load-runs
    DEFINES -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/minigames
    TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
endif()
