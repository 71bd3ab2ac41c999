# qvplay's own reader: its input script.
qv_add_fuzz(input_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/input_script_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/tests/e2e/InputScript.cpp LIBS qv_game INCLUDES ${CMAKE_SOURCE_DIR}/tests/e2e)
# The player's game-controller mappings.
qv_add_fuzz(pad_mappings SOURCES ${CMAKE_CURRENT_LIST_DIR}/pad_mappings_fuzz.cpp LIBS qv_game)
