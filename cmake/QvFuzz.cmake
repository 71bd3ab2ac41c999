# libFuzzer targets (clang, QV_FUZZ): one program per reader. Each target's seed corpus is written
# by the project's own writers into seeds/fuzz_NAME of the build folder every time it is built;
# scripts/test replays every seed, then fuzzes the targets within one total time budget.
#
# qv_add_fuzz(NAME SOURCES a.cpp... [LIBS lib...] [INCLUDES dir...] [DEFINES def...])
#   The program fuzz_NAME; fuzz/ and tools/ are on its include path.
function(qv_add_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;INCLUDES;DEFINES" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tools ${ARG_INCLUDES})
  if(ARG_DEFINES)
    target_compile_definitions(fuzz_${name} PRIVATE ${ARG_DEFINES})
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# qv_fuzz_seeds(NAME WRITER [ARGS arg...])
#   Empties seeds/fuzz_NAME and runs the program WRITER (a target) with ARGS and that folder as its
#   last argument; again whenever WRITER is rebuilt. Built with fuzz_NAME.
function(qv_fuzz_seeds name writer)
  cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/seeds/fuzz_${name})
  set(stamp ${CMAKE_BINARY_DIR}/seeds/fuzz_${name}.written)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${writer} ${ARG_ARGS} ${dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${writer}
    COMMENT "Seeding seeds/fuzz_${name}")
  add_custom_target(fuzz_${name}_seeds ALL DEPENDS ${stamp})
  add_dependencies(fuzz_${name} fuzz_${name}_seeds)
endfunction()

# qv_fuzz_all(): the target qv_fuzz_all, every fuzz_NAME program (with its seeds) and nothing
# else, called once the fragments have declared them. scripts/test builds only it: the fuzz build
# compiles no tool program and no link check that the fuzzing does not run.
function(qv_fuzz_all)
  set(programs "")
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(t MATCHES "^fuzz_" AND type STREQUAL "EXECUTABLE")
      list(APPEND programs ${t})
    endif()
  endforeach()
  add_custom_target(qv_fuzz_all)
  add_dependencies(qv_fuzz_all ${programs})
endfunction()
