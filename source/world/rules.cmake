# Map events, the game rules and the save files.
list(APPEND QV_WORLD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemApply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartyCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Schedule.cpp
)
