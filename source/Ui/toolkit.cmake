list(APPEND QV_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/UiBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiEngineBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YesNoBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YesNoButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenOverlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasicDig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioDig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NameCharacters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenKeyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsPage.cpp
)
