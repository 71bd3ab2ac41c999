find_package(benchmark REQUIRED)
if(TARGET qv-sampleworld)
  add_executable(minigames_benchmark ${CMAKE_CURRENT_LIST_DIR}/minigames_benchmark.cpp)
  target_compile_definitions(minigames_benchmark PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  target_link_libraries(minigames_benchmark PRIVATE qv_game benchmark::benchmark_main)
  add_dependencies(minigames_benchmark qv-sampleworld)
  add_test(NAME minigames_benchmark_smoke
    COMMAND minigames_benchmark --benchmark_filter=^BM_CatchGameAllItemsInTheAir$ --benchmark_min_time=0.01)
  set_tests_properties(minigames_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 300)
  if(COMMAND qv_uses_sample_world)
    qv_uses_sample_world(minigames_benchmark_smoke)
  endif()
endif()
