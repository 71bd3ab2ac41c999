list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/board/MapWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleTownMap.cpp
)
