# The installed game, laid out as Debian lays out a game and freedesktop finds it:
#   games/quorvane                                  the program
#   share/games/quorvane/sampleworld/               the sample world, written at build time
#   share/applications/ID.desktop                   the menu entry
#   share/metainfo/ID.metainfo.xml                  the software centres' description
#   share/icons/hicolor/NxN/apps/ID.png             the icon, drawn at build time at every size
#   share/man/man6/quorvane.6.gz                    the manual page
#   share/locale/LANG/LC_MESSAGES/quorvane.mo       the catalogs of the port's own words
# `cpack -G DEB` in the build folder packs the same files as a .deb.
set(QV_APP_ID "org.quorvane.Quorvane")
set(QV_INSTALL_BINDIR "games")
set(QV_INSTALL_GAMEDIR "share/games/quorvane")
set(QV_ICON_SIZES 16 24 32 48 64 128 256 512)

# The program finds its world from its own folder, so the installed tree can be moved as a whole.
file(RELATIVE_PATH _qv_world_from_program "/${QV_INSTALL_BINDIR}" "/${QV_INSTALL_GAMEDIR}/sampleworld")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/source/platform/InstalledWorld.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_INSTALLED_WORLD_FROM_PROGRAM=\"${_qv_world_from_program}\"")

# The catalogs likewise (source/platform/words.cmake compiles them into QV_LOCALE_DIR).
file(RELATIVE_PATH _qv_locale_from_program "/${QV_INSTALL_BINDIR}" "/share/locale")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/source/platform/Words.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "QV_LOCALE_FROM_PROGRAM=\"${_qv_locale_from_program}\"")
foreach(lang IN LISTS QV_CATALOG_LANGUAGES)
  install(FILES ${QV_LOCALE_DIR}/${lang}/LC_MESSAGES/quorvane.mo DESTINATION share/locale/${lang}/LC_MESSAGES)
endforeach()

set(_qv_stage ${CMAKE_BINARY_DIR}/install-files)
set(_qv_outputs "")

if(TARGET qv-sampleworld)
  set(_qv_world ${_qv_stage}/sampleworld)
  # The test run's shared sample world is copied from it (cmake/QvTests.cmake).
  set(QV_BUILT_WORLD ${_qv_world})
  add_custom_command(OUTPUT ${_qv_world}/sampleworld.stamp
    COMMAND qv-sampleworld --update ${_qv_world} >/dev/null
    DEPENDS qv-sampleworld
    COMMENT "Writing the sample world to install")
  list(APPEND _qv_outputs ${_qv_world}/sampleworld.stamp)
  install(DIRECTORY ${_qv_world}/ DESTINATION ${QV_INSTALL_GAMEDIR}/sampleworld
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

configure_file(${CMAKE_SOURCE_DIR}/dist/quorvane.desktop.in ${_qv_stage}/${QV_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/quorvane.metainfo.xml.in ${_qv_stage}/${QV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_qv_stage}/${QV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_qv_stage}/${QV_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page, compressed as Debian keeps them (-n: the same bytes at every build).
find_program(QV_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${_qv_stage}/quorvane.6.gz
  COMMAND ${QV_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/dist/quorvane.6 > ${_qv_stage}/quorvane.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/quorvane.6)
list(APPEND _qv_outputs ${_qv_stage}/quorvane.6.gz)
install(FILES ${_qv_stage}/quorvane.6.gz DESTINATION share/man/man6)

add_custom_target(qv_install_files ALL DEPENDS ${_qv_outputs})
if(TARGET quorvane)
  install(TARGETS quorvane RUNTIME DESTINATION ${QV_INSTALL_BINDIR})
endif()

# The .deb: its dependencies are worked out from the libraries the program links (dpkg-shlibdeps),
# plus the fonts it draws its text with and the video libraries it opens when a video first plays
# (not linked, so dpkg-shlibdeps does not see them): each by the package that holds its soname.
set(_qv_deb_depends "fonts-arphic-ukai, fonts-arphic-uming, fonts-dejavu-core")
foreach(lib avformat avcodec avutil swscale swresample)
  string(REGEX MATCH "^[0-9]+" _qv_major "${FFMPEG_lib${lib}_VERSION}")
  set(_qv_package "lib${lib}${_qv_major}")
  execute_process(COMMAND dpkg-query -S "/usr/lib/*/lib${lib}.so.${_qv_major}"
    OUTPUT_VARIABLE _qv_owner ERROR_QUIET RESULT_VARIABLE _qv_found)
  if(_qv_found EQUAL 0 AND _qv_owner MATCHES "^([^:,]+)")
    set(_qv_package "${CMAKE_MATCH_1}")
  endif()
  string(APPEND _qv_deb_depends ", ${_qv_package}")
endforeach()
set(CPACK_PACKAGE_NAME "quorvane")
set(CPACK_PACKAGE_VERSION "1.0.0")
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <quorvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character-raising board game for two to four players")
set(CPACK_PACKAGE_DESCRIPTION "A board game for two to four players, humans or computer players, in which each player raises a character on a town map, with scenes, shops, dates and six mini-games. Includes a small sample world to play.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_qv_deb_depends}")
set(CPACK_GENERATOR "DEB")
include(CPack)
