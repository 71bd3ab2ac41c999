# The mini-games' part of the sample world.
if(TARGET qv-sampleworld)
  target_sources(qv-sampleworld PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldMiniGames.cpp)
endif()
