find_package(benchmark REQUIRED)
pkg_check_modules(QV_BENCH_SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The baseline draws with SDL itself: the one program outside the platform layer that may.
add_executable(render_benchmark ${CMAKE_CURRENT_LIST_DIR}/render_benchmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baseline/RenderCopyBaseline.cpp)
target_include_directories(render_benchmark PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(render_benchmark PRIVATE qv_game PkgConfig::QV_BENCH_SDL2 benchmark::benchmark_main)
add_test(NAME render_benchmark_smoke
  COMMAND render_benchmark --benchmark_filter=/100$ --benchmark_min_time=0.01)
set_tests_properties(render_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

add_executable(scale_benchmark ${CMAKE_CURRENT_LIST_DIR}/scale_benchmark.cpp)
target_link_libraries(scale_benchmark PRIVATE qv_platform benchmark::benchmark_main)
add_test(NAME scale_benchmark_smoke
  COMMAND scale_benchmark --benchmark_filter=^BM_ScaleFrame/1/1$ --benchmark_min_time=0.01)
