# The installed game, laid out as Debian lays out a game and freedesktop finds it:
#   games/quorvane (bin/quorvane)                   the program: games/ under /usr, as Debian has it,
#                                                   bin/ under any other prefix, where its PATH looks
#   share/games/quorvane/sampleworld/               the sample world, written at build time
#   share/applications/ID.desktop                   the menu entry, starting the program by its path
#   share/metainfo/ID.metainfo.xml                  the software centres' description
#   share/icons/hicolor/NxN/apps/ID.png             the icon, drawn at build time at every size
#   share/man/man6/quorvane.6.gz                    the manual page, and its zh_TW translation
#   share/locale/LANG/LC_MESSAGES/quorvane.mo       the catalogs of the port's own words
#   share/doc/PACKAGE/copyright, changelog.gz       the licence and the history, for each package
# `cpack -G DEB` in the build folder packs the same files as two .debs: quorvane (the program and
# the desktop's files) and quorvane-sampleworld (the sample world, the same on every architecture).
set(QV_APP_ID "org.quorvane.quorvane")
set(QV_INSTALL_GAMEDIR "share/games/quorvane")
set(QV_ICON_SIZES 16 24 32 48 64 128 256 512)
# The size the window's own icon is read at (the taskbar scales it).
set(QV_WINDOW_ICON_SIZE 64)
set(QV_VERSION "1.0.0")
set(QV_HOMEPAGE "https://quorvane.example.org" CACHE STRING
  "The project's web address (the metainfo's homepage; the screenshots are published under it)")
set(QV_DEB_MAINTAINER "Quorvane developers <quorvane@users.noreply.example.org>" CACHE STRING
  "The Maintainer of the .deb packages (a name and an address)")

# The program finds its world and its icon from its own folder, so the installed tree can be moved as
# a whole; games/ and bin/ stand at the same depth under the prefix.
file(RELATIVE_PATH _qv_world_from_program "/games" "/${QV_INSTALL_GAMEDIR}/sampleworld")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/source/platform/InstalledWorld.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_INSTALLED_WORLD_FROM_PROGRAM=\"${_qv_world_from_program}\"")
set(_qv_window_icon "share/icons/hicolor/${QV_WINDOW_ICON_SIZE}x${QV_WINDOW_ICON_SIZE}/apps/${QV_APP_ID}.png")
file(RELATIVE_PATH _qv_icon_from_program "/games" "/${_qv_window_icon}")
file(RELATIVE_PATH _qv_icon_in_build "${CMAKE_BINARY_DIR}"
  "${CMAKE_BINARY_DIR}/install-files/icons/${QV_WINDOW_ICON_SIZE}/${QV_APP_ID}.png")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/source/platform/sdl/WindowIdentity.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_APP_ID=\"${QV_APP_ID}\"" "QV_ICON_FROM_PROGRAM=\"${_qv_icon_from_program}\""
  "QV_ICON_IN_BUILD=\"${_qv_icon_in_build}\"")

# The catalogs likewise (source/platform/words.cmake compiles them into QV_LOCALE_DIR).
file(RELATIVE_PATH _qv_locale_from_program "/games" "/share/locale")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/source/platform/Words.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_LOCALE_FROM_PROGRAM=\"${_qv_locale_from_program}\"")
foreach(lang IN LISTS QV_CATALOG_LANGUAGES)
  install(FILES ${QV_LOCALE_DIR}/${lang}/LC_MESSAGES/quorvane.mo DESTINATION share/locale/${lang}/LC_MESSAGES)
endforeach()

set(_qv_stage ${CMAKE_BINARY_DIR}/install-files)
set(_qv_outputs "")

# The program's folder, chosen when it is installed (`cmake --install --prefix` may name another
# prefix than the configure did): the rules below install into "${QV_BINDIR}".
install(CODE [[
  string(REGEX REPLACE "(.)/+$" "\\1" _qv_prefix "${CMAKE_INSTALL_PREFIX}")
  if(_qv_prefix STREQUAL "/usr")
    set(QV_BINDIR games)
  else()
    set(QV_BINDIR bin)
  endif()
]] ALL_COMPONENTS)

if(TARGET qv-sampleworld)
  set(_qv_world ${_qv_stage}/sampleworld)
  # The test run's shared sample world is copied from it (cmake/QvTests.cmake).
  set(QV_BUILT_WORLD ${_qv_world})
  add_custom_command(OUTPUT ${_qv_world}/sampleworld.stamp
    COMMAND qv-sampleworld --update ${_qv_world} >/dev/null
    DEPENDS qv-sampleworld
    COMMENT "Writing the sample world to install")
  list(APPEND _qv_outputs ${_qv_world}/sampleworld.stamp)
  install(DIRECTORY ${_qv_world}/ DESTINATION ${QV_INSTALL_GAMEDIR}/sampleworld COMPONENT sampleworld
    PATTERN sampleworld.stamp EXCLUDE)
endif()

if(TARGET qv_tools)
  add_executable(qv-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
  target_link_libraries(qv-icon PRIVATE qv_tools)
  foreach(size IN LISTS QV_ICON_SIZES)
    set(_qv_icon ${_qv_stage}/icons/${size}/${QV_APP_ID}.png)
    add_custom_command(OUTPUT ${_qv_icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_qv_stage}/icons/${size}
      COMMAND qv-icon ${size} ${_qv_icon}
      DEPENDS qv-icon)
    list(APPEND _qv_outputs ${_qv_icon})
    install(FILES ${_qv_icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The menu entry names the installed program by its full path (a session's PATH may lack the
# program's folder), so it is written when the prefix is known: at install time.
set(QV_PROGRAM "@QV_PROGRAM@")
configure_file(${CMAKE_SOURCE_DIR}/dist/quorvane.desktop.in ${_qv_stage}/${QV_APP_ID}.desktop.in @ONLY)
install(CODE "set(_qv_entry_in \"${_qv_stage}/${QV_APP_ID}.desktop.in\")
  set(_qv_entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${QV_APP_ID}.desktop\")")
install(CODE [[
  set(QV_PROGRAM "${_qv_prefix}/${QV_BINDIR}/quorvane")
  # A path with a space is quoted; one with a character that the entry's Exec would have to escape
  # twice over is refused, with the reason.
  if(QV_PROGRAM MATCHES "[\"`$\\%]")
    message(FATAL_ERROR "The menu entry cannot start ${QV_PROGRAM}: install to a prefix without \", `, $, \\ or %.")
  elseif(NOT QV_PROGRAM MATCHES "^[A-Za-z0-9/._+,=@-]+$")
    set(QV_PROGRAM "\"${QV_PROGRAM}\"")
  endif()
  message(STATUS "Installing: ${_qv_entry}")
  configure_file("${_qv_entry_in}" "${_qv_entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_qv_entry}")
]])

# The metainfo's screenshots, taken from the game itself on the sample world at build time. A
# software centre takes a screenshot by its web address only, so the metainfo names where this
# version's images are published (QV_HOMEPAGE/screenshots/VERSION/); the same images are installed
# with the game, and the build leaves them in install-files/screenshots/ to be published.
if(TARGET qvplay AND TARGET qv-sampleworld)
  set(_qv_shots ${_qv_stage}/screenshots)
  # The human's first turn at three times the game's pace (dist/screenshots/board.input).
  set(_qv_board_frame 352)
  add_custom_command(OUTPUT ${_qv_shots}/title.png ${_qv_shots}/board.png
    COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DWORLD=${_qv_world}
      -DINPUTS=${CMAKE_SOURCE_DIR}/dist/screenshots -DOUT=${_qv_shots} -DBOARD_FRAME=${_qv_board_frame}
      -P ${CMAKE_SOURCE_DIR}/cmake/QvScreenshots.cmake
    DEPENDS qvplay ${_qv_world}/sampleworld.stamp ${CMAKE_SOURCE_DIR}/cmake/QvScreenshots.cmake
      ${CMAKE_SOURCE_DIR}/dist/screenshots/title.input ${CMAKE_SOURCE_DIR}/dist/screenshots/board.input
    COMMENT "Taking the metainfo's screenshots")
  list(APPEND _qv_outputs ${_qv_shots}/title.png ${_qv_shots}/board.png)
  install(FILES ${_qv_shots}/title.png ${_qv_shots}/board.png DESTINATION ${QV_INSTALL_GAMEDIR}/screenshots)
endif()
set(QV_SCREENSHOTS_URL "${QV_HOMEPAGE}/screenshots/${QV_VERSION}")
configure_file(${CMAKE_SOURCE_DIR}/dist/quorvane.metainfo.xml.in ${_qv_stage}/${QV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_qv_stage}/${QV_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual pages and the changelog, compressed as Debian keeps them (-n: the same bytes at every
# build).
find_program(QV_GZIP gzip REQUIRED)
function(qv_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${QV_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source})
  set(_qv_outputs ${_qv_outputs} ${output} PARENT_SCOPE)
endfunction()
qv_gzip(${CMAKE_SOURCE_DIR}/dist/quorvane.6 ${_qv_stage}/quorvane.6.gz)
install(FILES ${_qv_stage}/quorvane.6.gz DESTINATION share/man/man6)
file(MAKE_DIRECTORY ${_qv_stage}/zh_TW)
qv_gzip(${CMAKE_SOURCE_DIR}/dist/quorvane.zh_TW.6 ${_qv_stage}/zh_TW/quorvane.6.gz)
install(FILES ${_qv_stage}/zh_TW/quorvane.6.gz DESTINATION share/man/zh_TW/man6)
qv_gzip(${CMAKE_SOURCE_DIR}/dist/changelog ${_qv_stage}/changelog.gz)
# Each package carries the licence and the history in its own doc folder.
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${_qv_stage}/changelog.gz DESTINATION share/doc/quorvane)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${_qv_stage}/changelog.gz
  DESTINATION share/doc/quorvane-sampleworld COMPONENT sampleworld)

add_custom_target(qv_install_files ALL DEPENDS ${_qv_outputs})
if(TARGET quorvane)
  install(TARGETS quorvane RUNTIME DESTINATION "\${QV_BINDIR}")
  # A stripped install (cpack's) also drops the compilers' notes, as Debian's own packages do.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${QV_BINDIR}/quorvane\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()

# The .debs. quorvane's dependencies are worked out from the libraries the program links
# (dpkg-shlibdeps), plus the sample world, the fonts it draws its text with and the video libraries
# it opens when a video first plays: each by the package that holds its soname. A library the
# program links as well is left to dpkg-shlibdeps (cmake/QvDebDepends.cmake, at pack time), so that
# no package is named twice.
set(_qv_deb_depends "quorvane-sampleworld (= ${QV_VERSION}), fonts-arphic-ukai, fonts-arphic-uming, fonts-dejavu-core")
set(_qv_opened "")
foreach(lib avformat avcodec avutil swscale swresample)
  string(REGEX MATCH "^[0-9]+" _qv_major "${FFMPEG_lib${lib}_VERSION}")
  set(_qv_package "lib${lib}${_qv_major}")
  execute_process(COMMAND dpkg-query -S "/usr/lib/*/lib${lib}.so.${_qv_major}"
    OUTPUT_VARIABLE _qv_owner ERROR_QUIET RESULT_VARIABLE _qv_found)
  if(_qv_found EQUAL 0 AND _qv_owner MATCHES "^([^:,]+)")
    set(_qv_package "${CMAKE_MATCH_1}")
  endif()
  list(APPEND _qv_opened "lib${lib}.so.${_qv_major}=${_qv_package}")
endforeach()
set(CPACK_QV_DEPENDS "${_qv_deb_depends}")
set(CPACK_QV_OPENED "${_qv_opened}")
set(CPACK_QV_PROGRAM "${CMAKE_BINARY_DIR}/quorvane")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/QvDebDepends.cmake)

set(CPACK_PACKAGE_NAME "quorvane")
set(CPACK_PACKAGE_VERSION "${QV_VERSION}")
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "${QV_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QV_DEB_MAINTAINER}")
# Installed under the packages' prefix at pack time (the rules above choose the program's folder
# from it), not under the configure's CMAKE_INSTALL_PREFIX.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game sampleworld)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME "quorvane")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_DESCRIPTION "character-raising board game for two to four players
Quorvane is a board game for two to four players, humans or computer
players, in which each player raises a character. Players take turns on a
town map, roll the step egg, walk their pawns and meet the events of the
cells they land on: scenes with dialogue and choices, shops, gifts, dates
and six mini-games. A play-through ends in one of several endings and can
be saved in sixteen slots.

The game speaks Traditional Chinese, as its data does. It plays the small
sample world of the quorvane-sampleworld package, or a copy of the full
game's data named on its command line; the data is never written over.")
set(CPACK_DEBIAN_SAMPLEWORLD_PACKAGE_NAME "quorvane-sampleworld")
set(CPACK_DEBIAN_SAMPLEWORLD_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_SAMPLEWORLD_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_SAMPLEWORLD_DESCRIPTION "sample world for the Quorvane board game
This package holds a small world for the Quorvane board game: a town map
with its cells and events, the characters to raise, their scenes, the
pictures, music and sounds, and the data of the six mini-games, all made
by the project's own tools.

Quorvane plays it when no other game data is named on its command line.")
set(CPACK_GENERATOR "DEB")
include(CPack)
