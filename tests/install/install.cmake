# The installed game: installed into a temporary prefix its menu entry and description validate, its
# icons and manual page stand where the desktop finds them, and the installed program, started
# without --data in a folder holding no data, finds its own sample world and shows the title in a
# real window. The .deb made from the same files depends on run-time packages only.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME install.TheInstalledGameValidatesAndFindsItsWorld
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/installed_game.sh ${CMAKE_BINARY_DIR} ${QV_APP_ID}
      ${CMAKE_SOURCE_DIR}/tests/e2e/checks/xvfb_screen.py)
  set_tests_properties(install.TheInstalledGameValidatesAndFindsItsWorld PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  add_test(NAME install.TheDebDependsOnRunTimePackagesOnly
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/deb_package.sh ${CMAKE_BINARY_DIR} ${QV_APP_ID})
  set_tests_properties(install.TheDebDependsOnRunTimePackagesOnly PROPERTIES TIMEOUT 300)
endif()
