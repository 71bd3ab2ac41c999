# The window's class and icon, as the installed menu entry names them (cmake/QvInstall.cmake sets
# the id and the icon's place).
list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl/WindowIdentity.cpp
)
