find_package(benchmark REQUIRED)
add_executable(text_benchmark
  ${CMAKE_CURRENT_LIST_DIR}/text_benchmark.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp)
target_include_directories(text_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(text_benchmark PRIVATE qv_game benchmark::benchmark_main)
if(QV_TESTS)
  add_test(NAME text_benchmark_smoke COMMAND text_benchmark --benchmark_filter=^BM_TextBoxCachedDraw/0/ --benchmark_min_time=0.01)
  set_tests_properties(text_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
