# The packed-data readers, each seeded with files of the project's writers.
set(QV_FUZZ_WRITERS
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/RecordDbWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ScriptPackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/SimplePackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/PcxWriter.cpp
)
# Compiled once for the seed writer and the four targets (with the coverage of every library).
add_library(qv_fuzz_writers OBJECT ${QV_FUZZ_WRITERS})
target_include_directories(qv_fuzz_writers PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(qv_fuzz_writers PUBLIC qv_packages)
add_executable(qv_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/fuzz_seeds.cpp)
target_include_directories(qv_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qv_fuzz_seeds PRIVATE qv_fuzz_writers qv_packages)

foreach(kind recorddb scriptpack simplepack hitmap)
  set(extra "")
  if(kind STREQUAL "hitmap")
    set(extra ${CMAKE_SOURCE_DIR}/source/Ui/HitMap.cpp)
  endif()
  qv_add_fuzz(${kind} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${kind}_fuzz.cpp ${extra} LIBS qv_fuzz_writers qv_packages)
  qv_fuzz_seeds(${kind} qv_fuzz_seeds ARGS ${kind})
endforeach()
