find_package(benchmark REQUIRED)
if(TARGET qv_tools)
  add_executable(minigames_benchmark ${CMAKE_CURRENT_LIST_DIR}/minigames_benchmark.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/Pictures.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/ArtSheets.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleArt.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldToolkit.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldMiniGames.cpp)
  target_include_directories(minigames_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_link_libraries(minigames_benchmark PRIVATE qv_game qv_tools benchmark::benchmark_main)
  add_test(NAME minigames_benchmark_smoke COMMAND minigames_benchmark --benchmark_min_time=0.01)
  set_tests_properties(minigames_benchmark_smoke PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 300)
endif()
