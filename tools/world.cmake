list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/world/RecordWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptAssembler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldData.cpp
)

# The sample world's script source is built into the writer as a text.
set(_qv_scripts ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleScripts.qvs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_qv_scripts})
file(READ ${_qv_scripts} QV_SAMPLE_SCRIPTS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleScripts.inc.in
  ${CMAKE_BINARY_DIR}/generated/sampleworld/SampleScripts.inc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldData.cpp
  PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated/sampleworld)
