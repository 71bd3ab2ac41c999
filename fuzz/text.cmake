add_executable(fuzz_textbox ${CMAKE_CURRENT_LIST_DIR}/textbox_fuzz.cpp)
target_link_libraries(fuzz_textbox PRIVATE qv_game)
target_compile_options(fuzz_textbox PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_textbox PRIVATE -fsanitize=fuzzer)
