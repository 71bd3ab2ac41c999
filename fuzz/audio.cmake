add_executable(fuzz_wave ${CMAKE_CURRENT_LIST_DIR}/wave_fuzz.cpp)
target_link_libraries(fuzz_wave PRIVATE qv_game)
target_compile_options(fuzz_wave PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_wave PRIVATE -fsanitize=fuzzer)
