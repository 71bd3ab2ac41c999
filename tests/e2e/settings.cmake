# The settings kept between runs and the player's screenshot, through qvplay on the sample world:
# each part of checks/settings_kept.sh a case of its own.
foreach(part Kept Refused Shot)
  string(TOLOWER ${part} _part)
  add_test(NAME qvplay.Settings${part}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/settings_kept.sh $<TARGET_FILE:qvplay> $<TARGET_FILE:qv-sampleworld>
      ${CMAKE_CURRENT_BINARY_DIR}/qvplay-settings-${_part} ${CMAKE_CURRENT_LIST_DIR}/settings ${_part})
  set_tests_properties(qvplay.Settings${part} PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
