# A game controller alone, through SDL's virtual controllers (qvplay's "pad" events), on the sample
# world: from the start-up videos through the setup to the request of the in-game state; a human's
# first turn on the board (the system menu and the status pages opened and closed, the roll, the
# walk with the d-pad, a step taken back on the box and the stop taken), played again with the
# controller unplugged and plugged back in mid-walk and with the keyboard's arrows for the walk,
# which must change nothing; and the six mini-games, each to its result. The screenshot of the
# title (the stick's pointer over New game) is judged by SHOTS (pads_shot_test.cpp).
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

run_traced(title ${QVPLAY} --seed 1 --input ${PADS}/title.txt --frames 1200 --until-request 5
  --shot 31:${WORK}/title-newgame.png)
expect(title "12 state 3" "32 request 4" "32 state 4" "667 request 5")

set(board_args ${QVPLAY} --seed 3 --step 0.05 --new-game hc --frames 800)
run_traced(board ${board_args} --input ${PADS}/board.txt --world ${WORK}/board-world.txt)
# Start opens the system menu, B closes it; Back the status pages, B again; X rolls; the d-pad's
# up is no way, its right walks; B on the box takes the last step back, the d-pad walks it again,
# X stops; the computer's turn follows.
expect(board "350 turn 0" "365 sound 8001.wav" "380 sound 8002.wav" "395 sound 8001.wav" "420 sound 8002.wav"
  "441 roll 4" "512 sound 8001.wav" "577 cell 0 4049" "601 sound 8002.wav" "620 sound 8001.wav"
  "685 cell 0 4049" "701 sound 8001.wav" "749 turn 1")
if(trace MATCHES "\n(38[0-9]|39[0-9]|4[0-3][0-9]) sound 8007.wav\n")
  message(FATAL_ERROR "board: B closing a menu also let the view go:\n${trace}")
endif()
set(played "${trace}")
file(READ ${WORK}/board-world.txt world)
foreach(variant unplugged arrows)
  run_traced(board-${variant} ${board_args} --input ${PADS}/board-${variant}.txt
    --world ${WORK}/board-${variant}-world.txt)
  file(READ ${WORK}/board-${variant}-world.txt other)
  if(NOT trace STREQUAL played OR NOT other STREQUAL world)
    message(FATAL_ERROR "board-${variant}: not the play of board.txt (see ${WORK})")
  endif()
endforeach()

# The mini-games with the keyboard's scripts made controller ones (make_scripts.py): the catch plays
# exactly as with the arrows; the stick finds every hidden item and difference; the quiz and the
# comparison answer with the d-pad and A (at other moments, so to other questions); the duel ends
# as with the keys.
function(minigame game result)
  run_traced(game${game} ${CMAKE_COMMAND} -E env QV_MINIGAME=${game} ${QVPLAY_MINIGAMES} --frames 1400
    --step 0.05 --input ${PADS}/game${game}.txt)
  expect(game${game} "[0-9]+ minigame ${game}" "${result}")
  string(REGEX MATCHALL "\n[0-9]+ sound 601[79].wav" answers "${trace}")
  list(LENGTH answers n)
  set(answers ${n} PARENT_SCOPE)
endfunction()
minigame(1 "1120 result 1 340")
minigame(2 "[0-9]+ result 2 100")
minigame(3 "[0-9]+ result 3 100")
minigame(4 "[0-9]+ result 4 [0-9]+")
if(answers LESS 10)
  message(FATAL_ERROR "game 4: ${answers} answers")
endif()
minigame(5 "[0-9]+ result 5 [0-9]+")
if(answers LESS 20)
  message(FATAL_ERROR "game 5: ${answers} answers")
endif()
minigame(6 "[0-9]+ result 6 2")

check_shots(ControllerShot.*)
