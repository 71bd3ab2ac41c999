# The player's own copy of the game: the real program's command line and its folders, and a copy
# the player may not write played as an unprivileged user.
if(TARGET quorvane)
  add_test(NAME quorvane.CommandLineAndAFolderWithoutData
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:quorvane> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/quorvane-command-line
      -P ${CMAKE_CURRENT_LIST_DIR}/checks/quorvane_command_line.cmake)
  set_tests_properties(quorvane.CommandLineAndAFolderWithoutData PROPERTIES TIMEOUT 120)
endif()
if(TARGET qvplay AND TARGET qv-sampleworld)
  add_test(NAME qvplay.ReadOnlyCopyPlayedByAnotherUser
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/own_copy.sh $<TARGET_FILE:qvplay> $<TARGET_FILE:qv-sampleworld>
      ${CMAKE_CURRENT_BINARY_DIR}/qvplay-own-copy ${CMAKE_CURRENT_LIST_DIR}/ingame)
  set_tests_properties(qvplay.ReadOnlyCopyPlayedByAnotherUser PROPERTIES TIMEOUT 300)
endif()
