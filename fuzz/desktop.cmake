# The window's icon file, seeded with the PNG decoder's seeds.
qv_add_fuzz(window_icon SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_icon_fuzz.cpp LIBS qv_platform)
qv_fuzz_seeds(window_icon qv_render_fuzz_seeds ARGS png)
