# The sample world as scripts/run writes it: only when needed, never over what a player keeps. Two
# tests, each writing the world once over a copy of the run's world (the write into an empty folder
# is the run's fixture, sampleworld.WrittenOnceForTheRun).
if(TARGET qv-sampleworld)
  foreach(part update plain)
    if(part STREQUAL "update")
      set(name sampleworld.UpdateKeepsThePlayersFiles)
    else()
      set(name sampleworld.PlainWriteKeepsThePlayersFiles)
    endif()
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld> -DPART=${part}
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sampleworld-${part} -P ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_update.cmake)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endforeach()
endif()
# ... and never over a folder of game data that is not its own.
if(TARGET qv-sampleworld)
  add_test(NAME sampleworld.RefusesAFolderWithoutItsStamp
    COMMAND ${CMAKE_COMMAND} -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sampleworld-refusal -P ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_refusal.cmake)
  set_tests_properties(sampleworld.RefusesAFolderWithoutItsStamp PROPERTIES TIMEOUT 300)
endif()
