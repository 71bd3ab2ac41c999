# Every picture of the sample world claiming 4096 x 4096 in a header that checks: the scripted human
# game plays to its end within twice the memory and three times the time of the whole world's.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.PicturesClaimingAHugeSizeCostNoMore
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/checks/claimed_size.py ${CMAKE_CURRENT_BINARY_DIR}/qvplay-claimed-size
      $<TARGET_FILE:qvplay> $<TARGET_FILE:orvls> $<TARGET_FILE:orvcat> $<TARGET_FILE:orvpack>
      ${CMAKE_CURRENT_LIST_DIR}/scripts/human_game.txt 13500
      sh ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_once.sh $<TARGET_FILE:qv-sampleworld>)
  set_tests_properties(qvplay.PicturesClaimingAHugeSizeCostNoMore PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
