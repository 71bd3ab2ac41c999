if(TARGET qv-sampleworld)
  qv_add_test(e2e_render_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/loading_shot_test.cpp
    LIBS qv_platform qv_packages)
  target_compile_definitions(e2e_render_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>")
  add_dependencies(e2e_render_tests qv-sampleworld qvplay)
endif()
