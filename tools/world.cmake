list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/world/RecordWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptAssembler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptCommands.cpp
)
