list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl/TextCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FontFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FreeTypeFace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/AsciiAtlas.cpp
)
