# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra)
# A program depends only on the shared libraries it calls: the game itself does not call the media
# libraries that the tools' writers need (its video decoder opens them when a video is played), and
# every library the dynamic loader has to map and relocate lengthens the start-up.
add_link_options(LINKER:--as-needed)
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QV_FUZZ)
  # Every library is built with coverage for the fuzzer; the targets add -fsanitize=fuzzer themselves.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# QV_DEBIAN_BUILDFLAGS: the compile and link flags Debian builds its packages with (dpkg-buildflags,
# every hardening feature on: the fortified functions, a read-only relocation table bound at start),
# for the build the .debs are made from. -g is left out: the packaged program is stripped.
option(QV_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags (dpkg-buildflags), as the .debs are" OFF)
if(QV_DEBIAN_BUILDFLAGS)
  find_program(QV_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${QV_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE _qv_flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_qv_flags UNIX_COMMAND "${_qv_flags}")
    list(REMOVE_ITEM _qv_flags -g)
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${_qv_flags})
    else()
      add_compile_options(${_qv_flags})
    endif()
  endforeach()
endif()
