# The cards and the console on the board through qvplay on the sample world: a played card's
# picture, and the console's keys kept off the board's shortcuts. Screenshots stay in the build tree
# for a person to look at.
if(TARGET qv-sampleworld)
  add_executable(e2e_cards_tests ${CMAKE_CURRENT_LIST_DIR}/cards_shot_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ShotProbe.cpp)
  target_include_directories(e2e_cards_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(e2e_cards_tests PRIVATE qv_game GTest::gtest GTest::gtest_main)
  target_compile_definitions(e2e_cards_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>"
    QV_CARDS_PLAY_INPUT="${CMAKE_CURRENT_LIST_DIR}/cards/playcard.input"
    QV_CARDS_CONSOLE_INPUT="${CMAKE_CURRENT_LIST_DIR}/cards/console.input"
    QV_CARDS_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(e2e_cards_tests qv-sampleworld qvplay)
  add_test(NAME qvplay.CardsAPlayedCardShowsItsOwnPicture COMMAND e2e_cards_tests
    --gtest_filter=CardsShotTest.APlayedCardShowsItsOwnPicture)
  add_test(NAME qvplay.ConsoleKeysOnTheBoardAreNotItsShortcuts COMMAND e2e_cards_tests
    --gtest_filter=CardsShotTest.KeysTypedIntoTheConsoleOnTheBoardAreNotItsShortcuts)
  set_tests_properties(qvplay.CardsAPlayedCardShowsItsOwnPicture qvplay.ConsoleKeysOnTheBoardAreNotItsShortcuts
    PROPERTIES TIMEOUT 300 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
