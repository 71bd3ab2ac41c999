find_package(benchmark REQUIRED)
# The sample world's pictures decoded, against the decoder it replaced and the inflaters alone (the
# baseline reads PNG with libpng, zlib and libdeflate itself, outside the platform layer).
if(TARGET qv-sampleworld AND TARGET qv_packages)
  pkg_check_modules(QV_BENCH_PNG REQUIRED IMPORTED_TARGET libpng zlib libdeflate)
  add_executable(picture_benchmark ${CMAKE_CURRENT_LIST_DIR}/picture_benchmark.cpp
    ${CMAKE_CURRENT_LIST_DIR}/baseline/PictureBaseline.cpp)
  target_include_directories(picture_benchmark PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(picture_benchmark PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  target_link_libraries(picture_benchmark PRIVATE qv_platform qv_packages PkgConfig::QV_BENCH_PNG
    benchmark::benchmark_main)
  add_dependencies(picture_benchmark qv-sampleworld)
  if(QV_TESTS)
    add_test(NAME picture_benchmark_smoke COMMAND picture_benchmark --benchmark_min_time=0.01)
    set_tests_properties(picture_benchmark_smoke PROPERTIES ENVIRONMENT "QV_BENCH_PICTURES=40" TIMEOUT 300)
    qv_uses_sample_world(picture_benchmark_smoke)
  endif()
endif()
