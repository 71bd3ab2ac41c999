find_package(benchmark REQUIRED)
add_executable(mixer_benchmark ${CMAKE_CURRENT_LIST_DIR}/mixer_benchmark.cpp)
target_link_libraries(mixer_benchmark PRIVATE qv_platform benchmark::benchmark_main)
add_test(NAME mixer_benchmark_smoke COMMAND mixer_benchmark --benchmark_min_time=0.01)
