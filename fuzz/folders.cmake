# The player's folder's record of the data folder it was made for.
qv_add_fuzz(players_folder SOURCES ${CMAKE_CURRENT_LIST_DIR}/players_folder_fuzz.cpp LIBS qv_platform)
