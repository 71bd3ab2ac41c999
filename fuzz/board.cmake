# The board's map file readers.
add_executable(fuzz_board_mapfiles ${CMAKE_CURRENT_LIST_DIR}/board/mapfiles_fuzz.cpp)
target_compile_options(fuzz_board_mapfiles PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_board_mapfiles PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_board_mapfiles PRIVATE qv_game)
