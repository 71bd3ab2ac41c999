# The sound and video readers, each seeded with files of the project's media writers.
add_executable(qv_media_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/media_seeds.cpp)
target_link_libraries(qv_media_fuzz_seeds PRIVATE qv_tools)

qv_add_fuzz(wave SOURCES ${CMAKE_CURRENT_LIST_DIR}/wave_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(wave qv_media_fuzz_seeds ARGS wave)
foreach(kind video music)
  qv_add_fuzz(${kind} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${kind}_fuzz.cpp LIBS qv_platform)
  qv_fuzz_seeds(${kind} qv_media_fuzz_seeds ARGS ${kind})
endforeach()
