# The board's map file readers.
qv_add_fuzz(board_mapfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/board/mapfiles_fuzz.cpp LIBS qv_game)
