# libFuzzer targets of the picture decoders and the template file, each seeded with pictures and
# a template file written by the project's writers.
add_executable(qv_render_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/render_seeds.cpp)
target_link_libraries(qv_render_fuzz_seeds PRIVATE qv_tools)

foreach(kind png jpeg tga bmp template)
  if(kind STREQUAL "template")
    add_executable(fuzz_${kind} ${CMAKE_CURRENT_LIST_DIR}/template_fuzz.cpp)
    target_link_libraries(fuzz_${kind} PRIVATE qv_game)
  else()
    add_executable(fuzz_${kind} ${CMAKE_CURRENT_LIST_DIR}/picture_fuzz.cpp)
    string(SUBSTRING ${kind} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${kind} 1 -1 rest)
    target_compile_definitions(fuzz_${kind} PRIVATE QV_DECODER=plat::image::Decode${first}${rest})
    target_link_libraries(fuzz_${kind} PRIVATE qv_platform)
  endif()
  target_compile_options(fuzz_${kind} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${kind} PRIVATE -fsanitize=fuzzer)
  add_custom_command(TARGET fuzz_${kind} POST_BUILD
    COMMAND qv_render_fuzz_seeds ${kind} ${CMAKE_BINARY_DIR}/corpus/fuzz_${kind}
    COMMENT "Seeding corpus/fuzz_${kind}")
  add_dependencies(fuzz_${kind} qv_render_fuzz_seeds)
endforeach()
