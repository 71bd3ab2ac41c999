# The title, the gallery and the new-game pages in the real program, through qvplay.
add_test(NAME qvplay.TitleAndNewGamePages
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DSHOTS=$<TARGET_FILE:e2e_screen_shots> -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-title-menus
    -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_title_menus.cmake)
set_tests_properties(qvplay.TitleAndNewGamePages PROPERTIES TIMEOUT 300)
