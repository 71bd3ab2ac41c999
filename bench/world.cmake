find_package(benchmark REQUIRED)
add_executable(world_loaddata_benchmark ${CMAKE_CURRENT_LIST_DIR}/world/loaddata_benchmark.cpp)
target_include_directories(world_loaddata_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(world_loaddata_benchmark PRIVATE qv_game qv_tools benchmark::benchmark_main)
add_test(NAME world_loaddata_benchmark_smoke
  COMMAND world_loaddata_benchmark --benchmark_filter=^BM_LoadWorldMemory --benchmark_min_time=0.01)
