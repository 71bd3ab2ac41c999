list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PictureWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Placeholder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateWriter.cpp
)
