find_package(benchmark REQUIRED)
if(TARGET qv-sampleworld)
  add_executable(board_benchmark ${CMAKE_CURRENT_LIST_DIR}/board_benchmark.cpp)
  target_include_directories(board_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(board_benchmark PRIVATE qv_game benchmark::benchmark_main)
  target_compile_definitions(board_benchmark PRIVATE QV_SAMPLEWORLD="$<TARGET_FILE:qv-sampleworld>")
  add_dependencies(board_benchmark qv-sampleworld)
  if(QV_TESTS)
    add_test(NAME board_benchmark_smoke
      COMMAND board_benchmark --benchmark_min_time=0.01 --benchmark_repetitions=1)
    set_tests_properties(board_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
      TIMEOUT 300)
  endif()
endif()
