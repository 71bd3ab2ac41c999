find_package(benchmark REQUIRED)
add_executable(mixer_benchmark ${CMAKE_CURRENT_LIST_DIR}/mixer_benchmark.cpp)
target_link_libraries(mixer_benchmark PRIVATE qv_platform benchmark::benchmark_main)
add_test(NAME mixer_benchmark_smoke COMMAND mixer_benchmark --benchmark_filter=^BM_MixVoices/8$ --benchmark_min_time=0.01)
