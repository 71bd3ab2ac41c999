# The tests that drive the game through qvplay, the headless driver of the real game
# (cmake/QvPlay.cmake: the package's build takes its screenshots with it too).

qv_add_test(e2e_found_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/run_game_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_script_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/PictureFolder.cpp
  LIBS qv_qvplay_input qv_game qv_tools)
target_include_directories(e2e_found_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests
  ${CMAKE_SOURCE_DIR}/tests/support)

# The driver itself, as a person runs it: an empty folder, ten frames, a trace.
add_test(NAME qvplay.EmptyFolderTenFrames
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-empty
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_empty_folder.cmake)
set_tests_properties(qvplay.EmptyFolderTenFrames PROPERTIES TIMEOUT 120)
add_test(NAME qvplay.BadInputLineExitsTwo
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-bad
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_bad_input.cmake)
add_test(NAME qvplay.CommandLineRefusalsAndFailedShots
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-command-line -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_command_line.cmake)
set_tests_properties(qvplay.CommandLineRefusalsAndFailedShots PROPERTIES TIMEOUT 300)

qv_add_test(e2e_world_summary_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/world_summary_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
  LIBS qv_qvplay_summary qv_game qv_tools)
target_include_directories(e2e_world_summary_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# --until-request from the title to the setup state; --world summaries of two identical runs.
add_test(NAME qvplay.UntilRequestAndWorldSummary
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-until-request
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_until_request.cmake)
set_tests_properties(qvplay.UntilRequestAndWorldSummary PROPERTIES TIMEOUT 300)
# The whole game: a computer-only play-through of the sample year to the ending, twice.
add_test(NAME qvplay.ComputerPlayThroughToTheEnding
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-computer-ending
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_computer_ending.cmake)
set_tests_properties(qvplay.ComputerPlayThroughToTheEnding PROPERTIES TIMEOUT 300)
# The whole game: a human game from the title, saved to a slot, loaded and played on.
add_test(NAME qvplay.HumanGameSavedAndLoaded
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-human-game
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_human_game.cmake)
set_tests_properties(qvplay.HumanGameSavedAndLoaded PROPERTIES TIMEOUT 300)
# A map whose key list names a key no template has: a new game and a load go on.
add_test(NAME qvplay.DamagedMapKeyGoesOn
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-damaged-map-key -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_damaged_map_key.cmake)
set_tests_properties(qvplay.DamagedMapKeyGoesOn PROPERTIES TIMEOUT 300)
# A named pipe in place of each kind of file the game opens: nothing waits on one.
add_test(NAME qvplay.PipesInPlaceOfFilesDoNotWait
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames>
    -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-pipes
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_pipes.cmake)
set_tests_properties(qvplay.PipesInPlaceOfFilesDoNotWait PROPERTIES TIMEOUT 300)
# Named pipes in place of the files a played game opens late (the map events' pack, a sound, the
# credits video) and of the pictures folder's settings at F12: nothing waits on one.
add_test(NAME qvplay.PipesInAPlayedGameDoNotWait
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-pipes-played -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_pipes_played.cmake)
set_tests_properties(qvplay.PipesInAPlayedGameDoNotWait PROPERTIES TIMEOUT 300)
# Two games saving one slot at once, one slowed: the slot holds one whole save.
add_test(NAME qvplay.TwoGamesSavingOneSlotLeaveOneWholeSave
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-save-race -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_save_race.cmake)
set_tests_properties(qvplay.TwoGamesSavingOneSlotLeaveOneWholeSave PROPERTIES TIMEOUT 150)
# The photo album stored by the lost ending: links at its names not written through; a folder at its
# name or a read-only player's folder told to the player with the message box, and the game goes on.
add_test(NAME qvplay.PhotoAlbumWrittenWholeOrTold
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-photo-album
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_photo_album.cmake)
set_tests_properties(qvplay.PhotoAlbumWrittenWholeOrTold PROPERTIES TIMEOUT 120)
# Damaged pictures of four folders and an empty board sound: the human game plays to its end; a cut
# archive stops start-up naming its file.
add_test(NAME qvplay.DamagedPicturesAndSoundGoOn
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DORVCAT=$<TARGET_FILE:orvcat> -DORVPACK=$<TARGET_FILE:orvpack> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-damaged-pictures
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_damaged_pictures.cmake)
set_tests_properties(qvplay.DamagedPicturesAndSoundGoOn PROPERTIES TIMEOUT 300)
