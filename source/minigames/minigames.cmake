list(APPEND QV_MINIGAMES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SmallGameEngineBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGameHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGameBanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovableObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame01.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame01Player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame01Thrower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGamePicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame02.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame03.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuizFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame04.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame05.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallGame06.cpp
)
