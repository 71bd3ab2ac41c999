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
qv_add_qvplay_check(qvplay.EmptyFolderTenFrames SCRIPT qvplay_empty_folder.cmake WORK qvplay-empty
  TIMEOUT 120)
qv_add_qvplay_check(qvplay.BadInputLineExitsTwo SCRIPT qvplay_bad_input.cmake WORK qvplay-bad)
qv_add_qvplay_check(qvplay.CommandLineRefusalsAndFailedShots SCRIPT qvplay_command_line.cmake WORK qvplay-command-line
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 300)

qv_add_test(e2e_world_summary_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/world_summary_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/world/WorldDoubles.cpp
  LIBS qv_qvplay_summary qv_game qv_tools)
target_include_directories(e2e_world_summary_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# --until-request from the title to the setup state; --world summaries of two identical runs.
qv_add_qvplay_check(qvplay.UntilRequestAndWorldSummary SCRIPT qvplay_until_request.cmake WORK qvplay-until-request
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
  TIMEOUT 300)
# The whole game: a computer-only play-through of the sample year to the ending, twice.
qv_add_qvplay_check(qvplay.ComputerPlayThroughToTheEnding SCRIPT qvplay_computer_ending.cmake WORK qvplay-computer-ending
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
  TIMEOUT 300)
# The whole game: a human game from the title, saved to a slot, loaded and played on.
qv_add_qvplay_check(qvplay.HumanGameSavedAndLoaded SCRIPT qvplay_human_game.cmake WORK qvplay-human-game
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
  TIMEOUT 300)
# A map whose key list names a key no template has: a new game and a load go on.
qv_add_qvplay_check(qvplay.DamagedMapKeyGoesOn SCRIPT qvplay_damaged_map_key.cmake WORK qvplay-damaged-map-key
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 300)
# A named pipe in place of each kind of file the game opens: nothing waits on one.
qv_add_qvplay_check(qvplay.PipesInPlaceOfFilesDoNotWait SCRIPT qvplay_pipes.cmake WORK qvplay-pipes
  DEFINES -DQVPLAY_MINIGAMES=$<TARGET_FILE:qvplay-minigames> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 300)
# Named pipes in place of the files a played game opens late (the map events' pack, a sound, the
# credits video) and of the pictures folder's settings at F12: nothing waits on one.
qv_add_qvplay_check(qvplay.PipesInAPlayedGameDoNotWait SCRIPT qvplay_pipes_played.cmake WORK qvplay-pipes-played
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 300)
# Two games saving one slot at once, one slowed: the slot holds one whole save.
qv_add_qvplay_check(qvplay.TwoGamesSavingOneSlotLeaveOneWholeSave SCRIPT qvplay_save_race.cmake WORK qvplay-save-race
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 150)
# The photo album stored by the lost ending: links at its names not written through; a folder at its
# name or a read-only player's folder told to the player with the message box, and the game goes on.
qv_add_qvplay_check(qvplay.PhotoAlbumWrittenWholeOrTold SCRIPT qvplay_photo_album.cmake WORK qvplay-photo-album
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DINPUTS=${CMAKE_CURRENT_LIST_DIR}/ingame
  TIMEOUT 120)
# Damaged pictures of four folders and an empty board sound: the human game plays to its end as on
# the whole world (qvplay.HumanGameOnTheWholeWorld, standins.cmake); a cut archive stops start-up
# naming its file.
qv_add_qvplay_check(qvplay.DamagedPicturesAndSoundGoOn SCRIPT qvplay_damaged_pictures.cmake WORK qvplay-damaged-pictures
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DORVCAT=$<TARGET_FILE:orvcat>
    -DORVPACK=$<TARGET_FILE:orvpack> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
    -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWHOLE=${CMAKE_CURRENT_BINARY_DIR}/qvplay-human-whole
  TIMEOUT 300 PROPERTIES FIXTURES_REQUIRED qv_human_whole)
# One event script alone on the stage (--script), and the IDs it refuses.
qv_add_qvplay_check(qvplay.ScriptPlaysOneSceneAlone SCRIPT qvplay_script.cmake WORK qvplay-script
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DSHOTS=$<TARGET_FILE:e2e_screen_shots>
  TIMEOUT 300 ENVIRONMENT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
