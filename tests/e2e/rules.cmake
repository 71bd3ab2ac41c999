# The sample world's map events, and qvplay's --load and --save on it.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_rules_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/saves_e2e_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_game qv_tools)
  target_compile_definitions(e2e_rules_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>")
  add_dependencies(e2e_rules_tests qv-sampleworld qvplay)
endif()
