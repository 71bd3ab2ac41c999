# The composition: the application object, the states and screens it makes, the run.
list(APPEND QV_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConsoleGameCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameStates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayersFolderWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLoadData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsSheets.cpp
)
# --version tells the project's version.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_VERSION=\"${PROJECT_VERSION}\"")
