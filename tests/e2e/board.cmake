# The board through qvplay on the sample world (a new game to its first turns), with a screenshot
# kept in the build tree for a person to look at, and a saved play-through loaded into the board.
# Two CTest cases with a longer time limit: each plays up to a few hundred frames of the whole game.
if(TARGET qv-sampleworld)
  add_executable(e2e_board_tests ${CMAKE_CURRENT_LIST_DIR}/board_shot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/opening_shot_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ShotProbe.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp)
  target_include_directories(e2e_board_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools
    ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_link_libraries(e2e_board_tests PRIVATE qv_game GTest::gtest GTest::gtest_main)
  target_compile_definitions(e2e_board_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>"
    QV_BOARD_INPUT="${CMAKE_CURRENT_LIST_DIR}/board/newgame.input" QV_BOARD_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    QV_TOWNMAP_INPUT="${CMAKE_CURRENT_LIST_DIR}/board/townmap.input")
  add_dependencies(e2e_board_tests qv-sampleworld qvplay)
  add_test(NAME qvplay.BoardNewGameToTheFirstTurns COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.NewGameReachesTheTownAndItsFirstTurns)
  add_test(NAME qvplay.TownMapShowsEveryPawnOfASharedCell COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.TheTownMapShowsEveryPawnOfASharedCell)
  add_test(NAME qvplay.BoardLoadedGameResumes COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.ALoadedGameResumesTheSavedPlayersTurnWithoutTheOpening)
  # A game whose first player is a computer: the opening on the stage.
  add_test(NAME qvplay.OpeningOnTheStageForAComputerFirst COMMAND e2e_board_tests
    --gtest_filter=OpeningShotTest.*)
  add_test(NAME sampleworld.EveryPlaceHasItsStopQuestion COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.EveryPlaceOfTheTownNamesItselfWhenAMoveEndsThere)
  add_test(NAME sampleworld.EveryDollStandsInsideTheScreen COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.EveryDollStandsInsideTheScreen)
  add_test(NAME qvplay.TheFirstLineNamesThePlayerWhole COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.TheFirstLineGreetsThePlayerByTheFullName)
  # Two computers until a street meeting's message: on the band, on one line.
  add_test(NAME qvplay.AComputersMessageStandsOnTheBandOnOneLine COMMAND e2e_board_tests
    --gtest_filter=BoardShotTest.AComputersMessageStandsOnTheBandOnOneLine)
  set_tests_properties(qvplay.BoardNewGameToTheFirstTurns qvplay.BoardLoadedGameResumes
    qvplay.AComputersMessageStandsOnTheBandOnOneLine
    qvplay.TownMapShowsEveryPawnOfASharedCell
    qvplay.OpeningOnTheStageForAComputerFirst sampleworld.EveryPlaceHasItsStopQuestion
    sampleworld.EveryDollStandsInsideTheScreen qvplay.TheFirstLineNamesThePlayerWhole PROPERTIES
    TIMEOUT 300 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
