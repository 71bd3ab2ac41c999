# The file streams need nothing but the C++ library and the C runtime, so other areas' tests may
# compile them directly.
set(QV_STREAM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CustomIStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreamFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFile.cpp
)
list(APPEND QV_ENGINE_SOURCES ${QV_STREAM_SOURCES})
