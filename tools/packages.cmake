list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/ByteWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/RecordDbWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/ScriptPackWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/SimplePackWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/packwriters/PcxWriter.cpp
)
