list(APPEND QV_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardPawnComputer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardPawnHuman.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepEgg.cpp
)
