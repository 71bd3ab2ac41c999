# The human turn through qvplay on the sample world: a new game of two humans, the first one rolls
# with the roll button, walks with the keypad, lands on a place and its event runs. Screenshots of
# the egg, the walk and the landing are kept in the build tree for a person to look at, and the walk's
# and the landing's are judged.
if(TARGET qv-sampleworld)
  add_executable(e2e_pawns_tests ${CMAKE_CURRENT_LIST_DIR}/pawns_shot_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ShotProbe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShotText.cpp)
  target_include_directories(e2e_pawns_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(e2e_pawns_tests PRIVATE qv_game qv_tools GTest::gtest GTest::gtest_main)
  target_compile_definitions(e2e_pawns_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>"
    QV_PAWNS_INPUT="${CMAKE_CURRENT_LIST_DIR}/pawns/humanturn.input" QV_PAWNS_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(e2e_pawns_tests qv-sampleworld qvplay)
  add_test(NAME qvplay.PawnsHumanTurnToTheLanding COMMAND e2e_pawns_tests)
  set_tests_properties(qvplay.PawnsHumanTurnToTheLanding PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
