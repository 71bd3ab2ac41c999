# The player's pace through qvplay on the sample world: fast-forward through the lines read in an
# earlier run, and the computer players' turns with Ctrl held and without.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_reading_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/reading_test.cpp
    LIBS qv_game qv_tools)
  target_compile_definitions(e2e_reading_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>")
  add_dependencies(e2e_reading_tests qv-sampleworld qvplay)
endif()
