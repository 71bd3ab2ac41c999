# The menus' part of the sample world that tests share: the Big5 labels of the placeholder
# pictures and the layout of the menu hit maps.
list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleMenuLayout.cpp
)
