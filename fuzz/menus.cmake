# The save slots' preview reader.
qv_add_fuzz(menus_saveslot SOURCES ${CMAKE_CURRENT_LIST_DIR}/menus/saveslot_fuzz.cpp LIBS qv_game)
