# The player's folder below XDG_DATA_HOME: the once-only copy, starts that fail, a home that may not
# be written, and copies killed part way (tests/e2e/checks/players_folder.sh).
if(TARGET qvplay AND TARGET qv-sampleworld)
  foreach(part copy failed unwritable kills)
    set(name_copy TakesThePlayersFilesInTheGamesSpelling)
    set(name_failed AFailedStartLeavesNoPlayersFolder)
    set(name_unwritable PlaysWithoutAPlayersFolderAndSaysWhy)
    set(name_kills LeftoversOfKilledCopiesAreRemoved)
    add_test(NAME qvplay.PlayersFolder${name_${part}}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/players_folder.sh ${part} $<TARGET_FILE:qvplay>
        $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/qvplay-players-folder-${part} ${CMAKE_CURRENT_LIST_DIR}/ingame)
    # The kills start the game a dozen times and copy 64 MB each time.
    if(part STREQUAL kills)
      set_tests_properties(qvplay.PlayersFolder${name_${part}} PROPERTIES TIMEOUT 900)
    else()
      set_tests_properties(qvplay.PlayersFolder${name_${part}} PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endif()
