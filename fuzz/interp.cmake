# The script interpreter on scripts of random records.
add_executable(fuzz_world_interp ${CMAKE_CURRENT_LIST_DIR}/world/interp_fuzz.cpp)
target_compile_options(fuzz_world_interp PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_world_interp PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_world_interp PRIVATE qv_game)
