find_package(benchmark REQUIRED)
# The whole game's headless frames on the sample world (needs qvplay's input script and the
# sample world's writer).
if(TARGET qv_qvplay_input AND TARGET qv-sampleworld)
  add_executable(headless_frames_benchmark ${CMAKE_CURRENT_LIST_DIR}/headless_frames_benchmark.cpp)
  target_include_directories(headless_frames_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
  target_compile_definitions(headless_frames_benchmark PRIVATE QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}")
  target_link_libraries(headless_frames_benchmark PRIVATE qv_qvplay_input qv_game benchmark::benchmark_main)
  add_dependencies(headless_frames_benchmark qv-sampleworld)
  add_test(NAME headless_frames_benchmark_smoke
    COMMAND headless_frames_benchmark --benchmark_filter=^BM_TitleFrames/0/200/ --benchmark_min_time=0.01)
  set_tests_properties(headless_frames_benchmark_smoke PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
  if(COMMAND qv_uses_sample_world)
    qv_uses_sample_world(headless_frames_benchmark_smoke)
  endif()
endif()
