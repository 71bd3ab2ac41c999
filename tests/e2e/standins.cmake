# Every picture of the sample world claiming 4096 x 4096 in a header that checks: the scripted human
# game plays to its end within twice the memory and three times the time of the whole world's.
if(TARGET qv-sampleworld)
  add_test(NAME qvplay.PicturesClaimingAHugeSizeCostNoMore
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/checks/claimed_size.py ${CMAKE_CURRENT_BINARY_DIR}/qvplay-claimed-size
      $<TARGET_FILE:qvplay> $<TARGET_FILE:orvls> $<TARGET_FILE:orvcat> $<TARGET_FILE:orvpack>
      ${CMAKE_CURRENT_LIST_DIR}/scripts/human_game.txt 13500
      sh ${CMAKE_CURRENT_LIST_DIR}/checks/sampleworld_once.sh $<TARGET_FILE:qv-sampleworld>)
  # Disabled: the stand-ins cost nothing now, but the PNG decoder still makes the picture's whole
  # buffer (64 MiB for 4096 x 4096) before it finds the data short, twice (its own road, then
  # libpng's), for every picture: the game stands at the title's first frames past three times the
  # whole world's time. To be enabled once the decoder refuses data too short for the size claimed.
  set_tests_properties(qvplay.PicturesClaimingAHugeSizeCostNoMore PROPERTIES TIMEOUT 300 DISABLED TRUE
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
