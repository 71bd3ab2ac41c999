# The world's record readers, its script loader, the settings file's values and the save loader.
add_executable(qv_world_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/world_seeds.cpp)
target_link_libraries(qv_world_fuzz_seeds PRIVATE qv_tools qv_game)

foreach(_qv_reader ITEMS NPC NAMES TEXTS SETTINGS)
  string(TOLOWER ${_qv_reader} _qv_name)
  qv_add_fuzz(world_${_qv_name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/records_fuzz.cpp LIBS qv_game
    DEFINES QV_FUZZ_${_qv_reader})
  qv_fuzz_seeds(world_${_qv_name} qv_world_fuzz_seeds ARGS ${_qv_name})
endforeach()
qv_add_fuzz(world_drama SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/drama_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(world_drama qv_world_fuzz_seeds ARGS drama)
qv_add_fuzz(world_setting_values SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/setting_values_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(world_setting_values qv_world_fuzz_seeds ARGS settings)

# The file of the lines the player has read, seeded with files the game writes.
qv_add_fuzz(world_read_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/readlines_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(world_read_lines qv_world_fuzz_seeds ARGS readlines)

# The save loader, seeded with saves the world writes.
add_executable(qv_save_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/world/save_seeds.cpp)
target_include_directories(qv_save_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests/world)
target_link_libraries(qv_save_fuzz_seeds PRIVATE qv_game)
qv_add_fuzz(world_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/world/save_fuzz.cpp LIBS qv_game
  INCLUDES ${CMAKE_SOURCE_DIR}/tests/world)
qv_fuzz_seeds(world_save qv_save_fuzz_seeds)
