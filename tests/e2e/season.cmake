# The sample season through qvplay: three computer-only play-throughs of the year to the ending and
# the gallery afterwards, one case for each seed; a scripted human who dates one partner to its
# ending. A few thousand frames each, so a longer time limit.
if(TARGET qv-sampleworld)
  add_executable(e2e_season_tests ${CMAKE_CURRENT_LIST_DIR}/season_test.cpp)
  target_include_directories(e2e_season_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(e2e_season_tests PRIVATE qv_game qv_tools GTest::gtest GTest::gtest_main)
  target_compile_definitions(e2e_season_tests PRIVATE
    QV_SAMPLEWORLD="${QV_SAMPLEWORLD_COMMAND}" QV_QVPLAY="$<TARGET_FILE:qvplay>"
    QV_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  add_dependencies(e2e_season_tests qv-sampleworld qvplay)
  foreach(seed 1 2 3)
    add_test(NAME qvplay.ComputerSeasonsMoveMoneyAndReachPartnersSeed${seed} COMMAND e2e_season_tests
      --gtest_filter=Seeds/ComputerSeasonTest.ComputersMoveMoneyAndReachPartnersAndTheGalleryShowsTheirEndings/Seed${seed})
    list(APPEND _season_cases qvplay.ComputerSeasonsMoveMoneyAndReachPartnersSeed${seed})
  endforeach()
  add_test(NAME qvplay.HumanDatesAPartnerToItsEnding COMMAND e2e_season_tests
    --gtest_filter=SeasonTest.AHumanWhoDatesOnePartnerAndGivesAGiftReachesThatPartnersEnding)
  set_tests_properties(${_season_cases} qvplay.HumanDatesAPartnerToItsEnding
    PROPERTIES TIMEOUT 300 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
