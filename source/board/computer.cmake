# The computer players: route search, profiles, turn, cards and shopping, and the town mini-map.
list(APPEND QV_BOARD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AiProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComputerItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MiniMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathFinder.cpp
)
