# The computer profiles' reader.
qv_add_fuzz(board_aiprofile SOURCES ${CMAKE_CURRENT_LIST_DIR}/board/aiprofile_fuzz.cpp LIBS qv_game)
