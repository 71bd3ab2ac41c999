find_package(benchmark REQUIRED)
if(TARGET qv-sampleworld)
  add_executable(pathfinder_benchmark ${CMAKE_CURRENT_LIST_DIR}/pathfinder_benchmark.cpp
    ${CMAKE_SOURCE_DIR}/tests/board/LiteralPathFinder.cpp)
  target_include_directories(pathfinder_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(pathfinder_benchmark PRIVATE qv_game benchmark::benchmark_main)
  target_compile_definitions(pathfinder_benchmark PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  add_dependencies(pathfinder_benchmark qv-sampleworld)
  if(QV_TESTS)
    add_test(NAME pathfinder_benchmark_smoke
      COMMAND pathfinder_benchmark --benchmark_filter=^SampleTown/game$ --benchmark_min_time=0.01
        --benchmark_repetitions=1)
    set_tests_properties(pathfinder_benchmark_smoke PROPERTIES TIMEOUT 300)
    qv_uses_sample_world(pathfinder_benchmark_smoke)
  endif()
endif()
