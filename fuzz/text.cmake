# Text boxes over any text, seeded with the sample world's texts.
qv_add_fuzz(textbox SOURCES ${CMAKE_CURRENT_LIST_DIR}/textbox_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(textbox qv_world_fuzz_seeds ARGS textbox)
