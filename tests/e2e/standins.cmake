# The scripted human game on the whole sample world, played once for the run: the checks that
# compare a damaged world's game with it (below and found.cmake) read its trace, its portrait shot
# and its time and memory from qvplay-human-whole.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.HumanGameOnTheWholeWorld
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/checks/claimed_size.py whole ${CMAKE_CURRENT_BINARY_DIR}/qvplay-human-whole
      $<TARGET_FILE:qvplay> ${CMAKE_CURRENT_LIST_DIR}/scripts/human_game.txt 13500
      sh ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_once.sh $<TARGET_FILE:qv-sampleworld>)
  set_tests_properties(qvplay.HumanGameOnTheWholeWorld PROPERTIES TIMEOUT 300 FIXTURES_SETUP qv_human_whole
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  # Its folder goes once the checks that read it have run, whatever their outcome.
  add_test(NAME qvplay.HumanGameOnTheWholeWorldRemoved
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/qvplay-human-whole)
  set_tests_properties(qvplay.HumanGameOnTheWholeWorldRemoved PROPERTIES FIXTURES_CLEANUP qv_human_whole)
endif()
# Every picture of the sample world claiming 4096 x 4096 in a header that checks: the scripted human
# game plays to its end within twice the memory and three times the time of the whole world's.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.PicturesClaimingAHugeSizeCostNoMore
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/checks/claimed_size.py ${CMAKE_CURRENT_BINARY_DIR}/qvplay-claimed-size
      $<TARGET_FILE:qvplay> $<TARGET_FILE:orvls> $<TARGET_FILE:orvcat> $<TARGET_FILE:orvpack>
      ${CMAKE_CURRENT_LIST_DIR}/scripts/human_game.txt 13500 ${CMAKE_CURRENT_BINARY_DIR}/qvplay-human-whole
      sh ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_once.sh $<TARGET_FILE:qv-sampleworld>)
  set_tests_properties(qvplay.PicturesClaimingAHugeSizeCostNoMore PROPERTIES TIMEOUT 300
    FIXTURES_REQUIRED qv_human_whole ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
