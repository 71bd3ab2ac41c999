# Four computer players through qvplay on the sample world, twice with the same seed.
if(TARGET qv-sampleworld)
  add_executable(e2e_computer_tests ${CMAKE_CURRENT_LIST_DIR}/computer_play_test.cpp)
  target_link_libraries(e2e_computer_tests PRIVATE GTest::gtest GTest::gtest_main)
  target_compile_definitions(e2e_computer_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>")
  add_dependencies(e2e_computer_tests qv-sampleworld qvplay)
  add_test(NAME qvplay.ComputersPlayTheSameGameTwice COMMAND e2e_computer_tests)
  set_tests_properties(qvplay.ComputersPlayTheSameGameTwice PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
