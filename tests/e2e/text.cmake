# The console typed into in the running game needs the controller, which hands it the characters.
if(EXISTS ${CMAKE_SOURCE_DIR}/source/engine/Controller.h)
  qv_add_test(e2e_text_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/console_e2e_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_game)
  target_include_directories(e2e_text_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(e2e_text_tests PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  add_dependencies(e2e_text_tests qv-sampleworld)
endif()
