# The save slots' preview reader.
add_executable(fuzz_menus_saveslot ${CMAKE_CURRENT_LIST_DIR}/menus/saveslot_fuzz.cpp)
target_compile_options(fuzz_menus_saveslot PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_menus_saveslot PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_menus_saveslot PRIVATE qv_game)
