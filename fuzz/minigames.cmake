# The quiz's question file, seeded with a file written by the project's writer.
add_executable(qv_quiz_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/quiz_seeds.cpp)
target_link_libraries(qv_quiz_fuzz_seeds PRIVATE qv_tools)
add_executable(fuzz_quiz ${CMAKE_CURRENT_LIST_DIR}/quiz_fuzz.cpp)
target_link_libraries(fuzz_quiz PRIVATE qv_game)
target_compile_options(fuzz_quiz PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_quiz PRIVATE -fsanitize=fuzzer)
add_custom_command(TARGET fuzz_quiz POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/corpus/fuzz_quiz
  COMMAND qv_quiz_fuzz_seeds ${CMAKE_BINARY_DIR}/corpus/fuzz_quiz
  COMMENT "Seeding corpus/fuzz_quiz")
add_dependencies(fuzz_quiz qv_quiz_fuzz_seeds)
