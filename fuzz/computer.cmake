# The computer profiles' reader.
add_executable(fuzz_board_aiprofile ${CMAKE_CURRENT_LIST_DIR}/board/aiprofile_fuzz.cpp)
target_compile_options(fuzz_board_aiprofile PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_board_aiprofile PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_board_aiprofile PRIVATE qv_game)
