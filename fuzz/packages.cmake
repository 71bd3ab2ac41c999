# libFuzzer targets of the packed-data readers. Each one gets a starting corpus written by the
# project's writers into corpus/<target>, where scripts/test runs it from.
set(QV_FUZZ_WRITERS
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/RecordDbWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ScriptPackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/SimplePackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/PcxWriter.cpp
)
add_executable(qv_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/fuzz_seeds.cpp ${QV_FUZZ_WRITERS})
target_include_directories(qv_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qv_fuzz_seeds PRIVATE qv_packages)

foreach(kind recorddb scriptpack simplepack hitmap)
  set(extra "")
  if(kind STREQUAL "hitmap")
    set(extra ${CMAKE_SOURCE_DIR}/source/Ui/HitMap.cpp)
  endif()
  add_executable(fuzz_${kind} ${CMAKE_CURRENT_LIST_DIR}/${kind}_fuzz.cpp ${extra} ${QV_FUZZ_WRITERS})
  target_include_directories(fuzz_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(fuzz_${kind} PRIVATE qv_packages)
  target_compile_options(fuzz_${kind} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${kind} PRIVATE -fsanitize=fuzzer)
  add_custom_command(TARGET fuzz_${kind} POST_BUILD
    COMMAND qv_fuzz_seeds ${kind} ${CMAKE_BINARY_DIR}/corpus/fuzz_${kind}
    COMMENT "Seeding corpus/fuzz_${kind}")
  add_dependencies(fuzz_${kind} qv_fuzz_seeds)
endforeach()
