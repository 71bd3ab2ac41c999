list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/media/WaveWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/VideoFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldMedia.cpp
)
