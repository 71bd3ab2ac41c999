# The script interpreter's command tables and the world operations only scripts call.
list(APPEND QV_WORLD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DramaChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DramaStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DramaWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWorldScripts.cpp
)
