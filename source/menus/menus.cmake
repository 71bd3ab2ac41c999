list(APPEND QV_MENUS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LoadOnlyMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfGallery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfPlayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfRival.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateOfStartUp.cpp
)
# The in-game screens.
list(APPEND QV_MENUS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/InGameHost.h
  ${CMAKE_CURRENT_LIST_DIR}/InGameEngineHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveSlotInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfDate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOfDiscard.cpp
)
