list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/minigames/QuizWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minigames/RegionMaps.cpp
)
