list(APPEND QV_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/View.cpp
)
