# The six mini-games on the sample world, each started by the test state of qvplay-minigames and
# played with its input script (INPUTS/gameN.txt) to its result. Each run's trace must show the
# game's start and its result; the screenshots of the game in play and of its result screen must
# show the game's panels and its result (judged by SHOTS, minigames_shot_test.cpp) and stay in WORK
# for a person to look at.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

# play(game, frame of a banner shot or "", frame of the play shot, of the result shot, the result
# expected[, frame of the knock-out shot])
function(play game banner inplay result expected)
  set(trace ${WORK}/game${game}-trace.txt)
  set(args --data ${WORK}/world --frames 1400 --step 0.05 --input ${INPUTS}/game${game}.txt --trace ${trace}
    --shot ${inplay}:${WORK}/game${game}-play.png --shot ${result}:${WORK}/game${game}-result.png)
  if(banner)
    list(APPEND args --shot ${banner}:${WORK}/game${game}-banner.png)
  endif()
  # A further frame to look at: game6-knockout.png, the duel's knock-out.
  if(ARGN)
    list(APPEND args --shot ${ARGN}:${WORK}/game${game}-knockout.png)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QV_MINIGAME=${game} ${QVPLAY} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "game ${game}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(STRINGS ${trace} started REGEX "^[0-9]+ minigame ${game}$")
  file(STRINGS ${trace} results REGEX "^[0-9]+ result ${game} [0-9]+$")
  list(LENGTH started s)
  list(LENGTH results r)
  if(NOT s EQUAL 1 OR NOT r EQUAL 1)
    message(FATAL_ERROR "game ${game}: ${s} start and ${r} result lines in ${trace}")
  endif()
  if(NOT results MATCHES " ${expected}$")
    message(FATAL_ERROR "game ${game}: '${results}', expected the result ${expected}")
  endif()
  foreach(shot play result)
    if(NOT EXISTS ${WORK}/game${game}-${shot}.png)
      message(FATAL_ERROR "game ${game}: no ${shot} screenshot\n${err}")
    endif()
  endforeach()
  message(STATUS "game ${game}: ${results}")
endfunction()

# Each result is pinned: qvplay runs on its own clock, so every game is seeded with the same
# counter reading and plays its script the same way in every run. The catch, with a shot of its
# banner, scores what its walk catches; the picture games find everything (their inputs aim at the
# picture and the pair the run's seed picks), the differences with a shot of their pictures sliding
# in; the quiz and the comparison score the answers their keys in turn get right; in the duel the computer wins by hitting the bouts it wins (a computer
# that never hits could not win it) and knocks the player out before the 61 s are up (the shot of
# frame 850).
play(1 30 600 1110 340)
play(2 "" 120 250 100)
play(3 55 100 200 100)
play(4 "" 515 1230 120)
play(5 "" 500 1230 70)
play(6 "" 400 900 2 850)

# The duel once more, its instructions read and no hand picked: the chant's third beat, its zoomed
# word settled on the sign (frame 100, 1.9 s into the bout).
execute_process(COMMAND ${CMAKE_COMMAND} -E env QV_MINIGAME=6 ${QVPLAY} --data ${WORK}/world --frames 101
    --step 0.05 --input ${INPUTS}/chant.txt --shot 3:${WORK}/game6-howto.png --shot 100:${WORK}/game6-chant.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "game 6's chant: qvplay exited with ${code}\n${out}\n${err}")
endif()

check_shots(MiniGamesShot.*)
