# The settings kept between runs and the player's screenshot, through qvplay on the sample world.
add_test(NAME qvplay.SettingsKeptAndScreenshot
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/settings_kept.sh $<TARGET_FILE:qvplay> $<TARGET_FILE:qv-sampleworld>
    ${CMAKE_CURRENT_BINARY_DIR}/qvplay-settings-kept ${CMAKE_CURRENT_LIST_DIR}/settings)
set_tests_properties(qvplay.SettingsKeptAndScreenshot PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
