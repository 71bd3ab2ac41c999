# The user's folders file, which the screenshot key reads for the pictures folder.
qv_add_fuzz(userdirs SOURCES ${CMAKE_CURRENT_LIST_DIR}/userdirs_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(userdirs qv_world_fuzz_seeds ARGS userdirs)
