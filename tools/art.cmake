# The sample world's drawing layer (cairo shapes and gradients, the game's own glyphs for labels);
# cairo is linked in tools/programs/art.cmake, once the library exists.
list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/art/BoardPieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/Pieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/People.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/Scenery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/Things.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art/Tones.cpp
)
