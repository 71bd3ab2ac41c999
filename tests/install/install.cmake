# The installed game: installed into a temporary prefix its menu entry, description and manual
# pages validate, its icons stand where the desktop finds them, and the installed program, started
# without --data in a folder holding no data, finds its own sample world and shows the title in a
# real window. Installed into a player's ~/.local, it starts from its menu entry whatever the
# session's PATH and by name, in a window the desktop matches to the entry. The .debs, made from a
# release build of their own, are as Debian would take them.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME install.TheInstalledGameValidatesAndFindsItsWorld
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/installed_game.sh ${CMAKE_BINARY_DIR} ${QV_APP_ID}
      ${CMAKE_SOURCE_DIR}/tests/e2e/checks)
  set_tests_properties(install.TheInstalledGameValidatesAndFindsItsWorld PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  add_test(NAME install.TheMenuEntryStartsTheGameInAWindowItKnows
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_entry.sh ${CMAKE_BINARY_DIR} ${QV_APP_ID}
      ${CMAKE_SOURCE_DIR}/tests/e2e/checks)
  set_tests_properties(install.TheMenuEntryStartsTheGameInAWindowItKnows PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)

  # The packages' build is one release build of the program, shared by the checks of the packages
  # and removed after them.
  set(_qv_package_build ${CMAKE_BINARY_DIR}/install-package-build)
  add_test(NAME install.PackageBuild
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_build.sh ${CMAKE_SOURCE_DIR} ${_qv_package_build}
      "${CMAKE_CXX_COMPILER_LAUNCHER}")
  # A release build of the whole program: minutes without a compiler cache.
  # It compiles with four jobs: CTest counts them, so that on a small machine the window checks are
  # not starved beside it.
  set_tests_properties(install.PackageBuild PROPERTIES TIMEOUT 5400 FIXTURES_SETUP qv_package_build PROCESSORS 4)
  add_test(NAME install.PackageBuildRemoved COMMAND ${CMAKE_COMMAND} -E rm -rf ${_qv_package_build})
  set_tests_properties(install.PackageBuildRemoved PROPERTIES FIXTURES_CLEANUP qv_package_build)
  add_test(NAME install.TheDebsAreAsDebianWouldTakeThem
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/deb_package.sh ${_qv_package_build} ${QV_APP_ID})
  # Packing the sample world as Debian packs it (xz) and lintian take minutes on a busy machine.
  set_tests_properties(install.TheDebsAreAsDebianWouldTakeThem PROPERTIES TIMEOUT 1200 FIXTURES_REQUIRED qv_package_build)
endif()
