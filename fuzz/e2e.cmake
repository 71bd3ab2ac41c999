# qvplay's own reader: its input script.
qv_add_fuzz(input_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/input_script_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/tests/e2e/InputScript.cpp LIBS qv_game INCLUDES ${CMAKE_SOURCE_DIR}/tests/e2e)
