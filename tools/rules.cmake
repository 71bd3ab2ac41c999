# The map events' pack writer and the sample world's map events.
list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/MapEventWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldRules.cpp
)
