list(APPEND QV_STAGE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LineHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageEndings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePortrait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageSubScreens.cpp
)
