# The real program in a real window: under a virtual X display the window must show the game.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.DrawsItsWindowUnderXvfb
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_window.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-window $<TARGET_FILE:qvplay>)
  set_tests_properties(quorvane.DrawsItsWindowUnderXvfb PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
endif()

# Full screen and a window, the window's size kept, and the close of a play-through, under a
# window manager.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.WindowModesUnderAWindowManager
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_window_modes.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-window-modes $<TARGET_FILE:qvplay>)
  set_tests_properties(quorvane.WindowModesUnderAWindowManager PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  # --window and --fullscreen for one run, the scaling kept, the focus lost in full screen.
  add_test(NAME quorvane.CommandLineWindowModesUnderAWindowManager
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_window_overrides.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-window-overrides)
  set_tests_properties(quorvane.CommandLineWindowModesUnderAWindowManager PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()

# Full screen on a large display the window is sent only what changed, and shows the whole frame.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.TheWindowIsSentWhatChangedAndShowsTheWholeFrame
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_changes.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-changes)
  set_tests_properties(quorvane.TheWindowIsSentWhatChangedAndShowsTheWholeFrame PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()

# On a Wayland desktop that scales windows (HiDPI) and has no GPU: the game starts, draws at the
# display's real pixels and takes clicks where they point, each a case of its own.
if(TARGET quorvane AND TARGET qv-sampleworld)
  foreach(part Title Load)
    string(TOLOWER ${part} _part)
    add_test(NAME quorvane.OnAScaledWaylandDesktopWithoutAGpu${part}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/wayland_hidpi.sh $<TARGET_FILE:quorvane>
        $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/wayland-hidpi-${_part} $<TARGET_FILE:qvplay>
        ${_part})
    set_tests_properties(quorvane.OnAScaledWaylandDesktopWithoutAGpu${part} PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  endforeach()
endif()

# On a Wayland desktop the window's app id is the menu entry's id (cmake/QvInstall.cmake writes the
# entry as ID.desktop.in in the build tree before it is installed).
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.OnWaylandTheWindowsAppIdIsTheMenuEntrys
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/wayland_app_id.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/wayland-app-id
      ${CMAKE_BINARY_DIR}/install-files/${QV_APP_ID}.desktop.in)
  set_tests_properties(quorvane.OnWaylandTheWindowsAppIdIsTheMenuEntrys PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endif()
