find_package(benchmark REQUIRED)
if(TARGET qv-sampleworld)
  add_executable(stage_benchmark ${CMAKE_CURRENT_LIST_DIR}/stage_benchmark.cpp)
  target_compile_definitions(stage_benchmark PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  target_link_libraries(stage_benchmark PRIVATE qv_game benchmark::benchmark_main)
  add_dependencies(stage_benchmark qv-sampleworld)
  if(QV_TESTS)
    add_test(NAME stage_benchmark_smoke
      COMMAND stage_benchmark --benchmark_filter=^BM_StageBusiestFrame$ --benchmark_min_time=0.01)
    set_tests_properties(stage_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
      TIMEOUT 120)
    qv_uses_sample_world(stage_benchmark_smoke)
  endif()
endif()
