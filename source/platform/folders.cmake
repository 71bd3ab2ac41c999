# The player's folder: its name's digest, and the once-only copy of the player's files.
list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PathDigest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnedCopy.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
list(APPEND QV_PLATFORM_LIBS PkgConfig::NETTLE)
