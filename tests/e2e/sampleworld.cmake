# The sample world as scripts/run writes it: only when needed, never over what a player keeps.
if(TARGET qv-sampleworld)
  add_test(NAME sampleworld.UpdateKeepsThePlayersFiles
    COMMAND ${CMAKE_COMMAND} -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sampleworld-update -P ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_update.cmake)
  set_tests_properties(sampleworld.UpdateKeepsThePlayersFiles PROPERTIES TIMEOUT 600)
endif()
# ... and never over a folder of game data that is not its own.
if(TARGET qv-sampleworld)
  add_test(NAME sampleworld.RefusesAFolderWithoutItsStamp
    COMMAND ${CMAKE_COMMAND} -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sampleworld-refusal -P ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_refusal.cmake)
  set_tests_properties(sampleworld.RefusesAFolderWithoutItsStamp PROPERTIES TIMEOUT 600)
endif()
