find_package(benchmark REQUIRED)
if(TARGET qv_packages)
  add_executable(stage_benchmark ${CMAKE_CURRENT_LIST_DIR}/stage_benchmark.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/Pictures.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/ArtSheets.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleArt.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldToolkit.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldStage.cpp)
  target_include_directories(stage_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_link_libraries(stage_benchmark PRIVATE qv_game qv_tools benchmark::benchmark_main)
  if(QV_TESTS)
    add_test(NAME stage_benchmark_smoke COMMAND stage_benchmark --benchmark_min_time=0.01)
    set_tests_properties(stage_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
      TIMEOUT 120)
  endif()
endif()
