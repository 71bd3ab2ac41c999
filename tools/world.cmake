list(APPEND QV_TOOLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/world/RecordWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptAssembler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/world/ScriptCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldData.cpp
)

# The sample world's script source is built into the writer as a text: SampleScripts.qvs, then
# each area's own file of scripts/ in name order.
file(GLOB _qv_area_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sampleworld/scripts/*.qvs)
list(SORT _qv_area_scripts)
set(_qv_scripts ${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleScripts.qvs ${_qv_area_scripts})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_qv_scripts})
set(QV_SAMPLE_SCRIPTS "")
foreach(_f IN LISTS _qv_scripts)
  file(READ ${_f} _qv_text)
  string(APPEND QV_SAMPLE_SCRIPTS "${_qv_text}\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleScripts.inc.in
  ${CMAKE_BINARY_DIR}/generated/sampleworld/SampleScripts.inc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/sampleworld/SampleWorldData.cpp
  PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated/sampleworld)
