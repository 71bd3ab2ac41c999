# The layout of the in-game screens' hit maps, shared by the sample world and the tests.
list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleInGameLayout.cpp
)
