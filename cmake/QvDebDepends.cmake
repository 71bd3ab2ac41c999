# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): quorvane's Depends beyond what
# dpkg-shlibdeps finds. The video libraries the program opens itself are named only where the
# program does not link them too (those dpkg-shlibdeps names already), so that each package is named
# once.
# cpack reads it under the oldest policies: this file is written for the build's own.
cmake_policy(VERSION 3.25)
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(_qv_depends "${CPACK_QV_DEPENDS}")
set(_qv_needed "")
if(EXISTS "${CPACK_QV_PROGRAM}")
  execute_process(COMMAND readelf -d "${CPACK_QV_PROGRAM}" OUTPUT_VARIABLE _qv_dynamic
    RESULT_VARIABLE _qv_read)
  if(NOT _qv_read EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${CPACK_QV_PROGRAM}: its dependencies are not known")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" _qv_needed "${_qv_dynamic}")
endif()
foreach(_qv_pair IN LISTS CPACK_QV_OPENED)
  string(REPLACE "=" ";" _qv_pair "${_qv_pair}")
  list(GET _qv_pair 0 _qv_soname)
  list(GET _qv_pair 1 _qv_package)
  if(NOT "Shared library: [${_qv_soname}]" IN_LIST _qv_needed)
    string(APPEND _qv_depends ", ${_qv_package}")
  endif()
endforeach()
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${_qv_depends}")
