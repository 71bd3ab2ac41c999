# What the game writes for the player, through qvplay on the sample world (checks/players_files.sh).
add_test(NAME qvplay.PlayersFilesWrittenSafely
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/players_files.sh $<TARGET_FILE:qvplay> $<TARGET_FILE:qv-sampleworld>
    ${CMAKE_CURRENT_BINARY_DIR}/qvplay-players-files ${CMAKE_CURRENT_LIST_DIR}/settings)
set_tests_properties(qvplay.PlayersFilesWrittenSafely PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
