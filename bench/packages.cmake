find_package(benchmark REQUIRED)
add_executable(packages_benchmark ${CMAKE_CURRENT_LIST_DIR}/packages_benchmark.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp)
target_include_directories(packages_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(packages_benchmark PRIVATE qv_packages benchmark::benchmark_main)
if(QV_TESTS)
  add_test(NAME packages_benchmark_smoke COMMAND packages_benchmark --benchmark_filter=^BM_NameLookups$ --benchmark_min_time=0.01)
  set_tests_properties(packages_benchmark_smoke PROPERTIES ENVIRONMENT "QV_BENCH_PICTURES=40" TIMEOUT 120)
endif()
