# qvplay with a scene on the scenario stage as its first state (a test build only; the game never
# lists it), and the check of its screenshots on the sample world.
add_executable(qvplay-stage ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/StageShowcaseStates.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/StageShowcase.cpp)
target_include_directories(qvplay-stage PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qvplay-stage PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)
if(TARGET qv-sampleworld)
  qv_add_test(e2e_stage_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_shot_test.cpp
    LIBS qv_platform
    TIMEOUT 300)
  target_include_directories(e2e_stage_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_compile_definitions(e2e_stage_tests PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}"
    QV_QVPLAY_STAGE="$<TARGET_FILE:qvplay-stage>" QV_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(e2e_stage_tests qv-sampleworld qvplay-stage)
endif()
