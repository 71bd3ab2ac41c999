# The libraries and programs made from the fragments' source lists.
find_package(PkgConfig REQUIRED)

# source/packages: the readers of the packed data; depends on nothing but the C++ library.
if(QV_PACKAGES_SOURCES)
  add_library(qv_packages STATIC ${QV_PACKAGES_SOURCES})
  target_include_directories(qv_packages PUBLIC ${CMAKE_SOURCE_DIR}/source)
endif()

# source/platform: the only code that sees SDL2 and the media libraries.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
find_package(JPEG REQUIRED)
add_library(qv_platform STATIC ${QV_PLATFORM_SOURCES})
target_include_directories(qv_platform PUBLIC ${CMAKE_SOURCE_DIR}/source)
target_link_libraries(qv_platform PRIVATE PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::FONTCONFIG
  PkgConfig::PNG PkgConfig::MPG123 PkgConfig::FFMPEG JPEG::JPEG ${QV_PLATFORM_LIBS})

# The system's own code: engine, toolkit, world, board, menus, mini-games.
if(QV_GAME_SOURCES)
  add_library(qv_game STATIC ${QV_GAME_SOURCES})
  target_include_directories(qv_game PUBLIC ${CMAKE_SOURCE_DIR}/source ${CMAKE_SOURCE_DIR}/source/engine
    ${CMAKE_SOURCE_DIR}/source/Ui ${CMAKE_SOURCE_DIR}/source/world)
  target_link_libraries(qv_game PUBLIC qv_platform)
  if(TARGET qv_packages)
    target_link_libraries(qv_game PUBLIC qv_packages)
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/source/main.cpp AND NOT QV_FUZZ)
    add_executable(quorvane ${CMAKE_SOURCE_DIR}/source/main.cpp)
    target_link_libraries(quorvane PRIVATE qv_game)
  endif()
endif()

# tools/: writers of every data format, and the programs built on them.
if(QV_TOOLS_SOURCES)
  add_library(qv_tools STATIC ${QV_TOOLS_SOURCES})
  target_include_directories(qv_tools PUBLIC ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/source)
  if(TARGET qv_packages)
    target_link_libraries(qv_tools PUBLIC qv_packages)
  endif()
  target_link_libraries(qv_tools PUBLIC qv_platform)
endif()
# Tool programs are declared by the fragments through this function, after the libraries exist.
set(QV_TOOL_PROGRAMS "" CACHE INTERNAL "")
