list(APPEND QV_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardPawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardWorldDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardWorldMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RhombusBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scenario.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnSequencer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WalkableCells.cpp
)
