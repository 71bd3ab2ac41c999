# Event scripts run by the real application object on assembled scripts and on the sample world.
if(TARGET qv-sampleworld)
  qv_add_test(e2e_script_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/scripts_e2e_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_game qv_tools)
  target_include_directories(e2e_script_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(e2e_script_tests PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  add_dependencies(e2e_script_tests qv-sampleworld)
endif()
