# The sample world's question file read by the quiz's own reader.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_quiz_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/quiz_file_test.cpp
    LIBS qv_minigames qv_tools)
  target_compile_definitions(e2e_quiz_tests PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  add_dependencies(e2e_quiz_tests qv-sampleworld)
endif()
