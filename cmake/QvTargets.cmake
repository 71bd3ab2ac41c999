# The libraries and programs made from the fragments' source lists.
find_package(PkgConfig REQUIRED)

# qv_layer(FOLDER [LIBS lib...]): source/FOLDER's sources (the list QV_<FOLDER>_SOURCES) as the static
# library qv_<folder>, which links only LIBS, the libraries of the folders below it; only source/ is on
# its include path, so that every include names its folder. The link makes the order of the folders
# a property of the build: a call into a folder above finds no definition. A static library's object
# is linked only when something needs it, so each library is also linked whole into a small program
# of its own, qv_<folder>_link_check, against only those libraries: an upward call in any object of
# the folder fails the build, whether a test uses that object or not.
function(qv_layer folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  string(TOUPPER ${folder} upper)
  string(TOLOWER ${folder} lower)
  set(name qv_${lower})
  set(dir ${CMAKE_SOURCE_DIR}/source/${folder})
  foreach(file IN LISTS QV_${upper}_SOURCES)
    cmake_path(IS_PREFIX dir ${file} NORMALIZE inside)
    if(NOT inside)
      message(FATAL_ERROR "QV_${upper}_SOURCES lists ${file}, which is not in source/${folder}/")
    endif()
  endforeach()
  add_library(${name} STATIC ${QV_${upper}_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/source)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  add_executable(${name}_link_check ${CMAKE_SOURCE_DIR}/cmake/LinkCheck.cpp)
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  # Only the link matters: leaving the debug sections out keeps it quick.
  target_link_options(${name}_link_check PRIVATE LINKER:--strip-debug)
endfunction()

# source/packages: the readers of the packed data; depends on nothing but the C++ library.
qv_layer(packages)

# source/platform: the only code that sees SDL2 and the media libraries.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
find_package(JPEG REQUIRED)
qv_layer(platform LIBS qv_packages)
target_link_libraries(qv_platform PRIVATE PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::FONTCONFIG
  PkgConfig::PNG PkgConfig::MPG123 PkgConfig::FFMPEG JPEG::JPEG ${QV_PLATFORM_LIBS})

# The system's own code, from the bottom; each folder links the libraries below it that it builds on,
# and through them the ones those link.
qv_layer(engine LIBS qv_platform qv_packages)
qv_layer(Ui LIBS qv_engine)
qv_layer(minigames LIBS qv_ui)
qv_layer(world LIBS qv_ui)
qv_layer(stage LIBS qv_world)
qv_layer(board LIBS qv_stage qv_minigames)
qv_layer(menus LIBS qv_board)
qv_layer(game LIBS qv_menus)
if(EXISTS ${CMAKE_SOURCE_DIR}/source/main.cpp AND NOT QV_FUZZ)
  add_executable(quorvane ${CMAKE_SOURCE_DIR}/source/main.cpp)
  target_link_libraries(quorvane PRIVATE qv_game)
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
