# A game controller alone, through SDL's virtual controllers (qvplay's "pad" events), on the sample
# world: from the start-up videos through the setup to the request of the in-game state; a human's
# first turn on the board (the system menu and the status pages opened and closed, the roll, the
# walk with the d-pad, a step taken back on the box and the stop taken), played again with the
# controller unplugged and plugged back in mid-walk and with the keyboard's arrows for the walk,
# which must change nothing; every menu of the panel closed with B, the panel and the doll still
# in; a walk's step taken back with B; and the six mini-games, each to its result. The screenshot of the
# title (the stick's pointer over New game) is judged by SHOTS (pads_shot_test.cpp).
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)
# PART: title, board, menus, choice, subscreens or minigames (one CTest case each, so that none runs long).

if(PART STREQUAL "title")
run_traced(title ${QVPLAY} --seed 1 --input ${PADS}/title.txt --frames 1200 --until-request 5
  --shot 31:${WORK}/title-newgame.png)
expect(title "12 state 3" "32 request 4" "32 state 4" "667 request 5")
check_shots(ControllerShot.TheSticks*)
endif()

if(PART STREQUAL "board")

# 60 frames a second, the buttons held 5 to 8 frames, as people press them.
set(board_args ${QVPLAY} --seed 3 --new-game hc --frames 2300)
run_traced(board ${board_args} --input ${PADS}/board.txt --world ${WORK}/board-world.txt)
# Start opens the system menu, B closes it; Back the status pages, B again; X rolls; the d-pad's
# up is no way, its right walks; B on the box takes the last step back, the d-pad walks it again,
# X stops; the computer's turn follows.
expect(board "1022 turn 0" "1095 sound 8001.wav" "1140 sound 8002.wav" "1190 sound 8001.wav" "1260 sound 8002.wav"
  "1321 roll 5" "1536 sound 8001.wav" "1683 cell 0 4110" "1808 sound 8002.wav" "1860 sound 8001.wav"
  "2008 cell 0 4110" "2105 sound 8001.wav" "2233 turn 1")
# The view let go sounds 8007.wav.
if(trace MATCHES "\n(11[4-9][0-9]|12[0-9][0-9]|13[01][0-9]) sound 8007.wav\n")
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
endif()

if(PART STREQUAL "menus")

# Every menu of the panel opened and closed with B; the panel answers afterwards, and the
# screenshot shows it and the doll in.
run_traced(board-menus ${QVPLAY} --seed 3 --new-game hc --frames 1600 --input ${PADS}/board-menus.txt
  --shot 1590:${WORK}/board-menus-closed.png)
expect(board-menus "1095 sound 8001.wav" "1140 sound 8002.wav" "1190 sound 8001.wav" "1210 sound 8007.wav"
  "1230 sound 8002.wav" "1280 sound 8001.wav" "1300 sound 8007.wav" "1330 sound 8002.wav"
  "1400 sound 8001.wav" "1500 sound 8001.wav" "1540 sound 8002.wav")
string(REGEX MATCHALL "\n[0-9]+ sound 8007.wav" steps "${trace}")
list(LENGTH steps n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "board-menus: B let the view go (8007.wav other than the two page turns):\n${trace}")
endif()
check_shots(ControllerShot.MenusClosed*)

# B on a walk: the pawn is back on its start cell before the d-pad walks again.
set(walk_args ${QVPLAY} --seed 4 --new-game hc --input ${PADS}/board-walkback.txt)
run_traced(board-start ${walk_args} --frames 1330 --world ${WORK}/board-start-world.txt)
run_traced(board-walkback ${walk_args} --frames 1790 --world ${WORK}/board-walkback-world.txt)
expect(board-walkback "1321 roll 6" "1683 cell 0 4110" "1750 sound 8002.wav")
file(READ ${WORK}/board-start-world.txt start)
file(READ ${WORK}/board-walkback-world.txt back)
string(REGEX MATCH "slot 0 [^\n]*\n(  [^\n]*\n)*  cell [0-9]+ [0-9]+" start_cell "${start}")
string(REGEX MATCH "slot 0 [^\n]*\n(  [^\n]*\n)*  cell [0-9]+ [0-9]+" back_cell "${back}")
if(NOT start_cell OR NOT start_cell STREQUAL back_cell)
  message(FATAL_ERROR "board-walkback: B did not bring the pawn back to its start cell:\n${start_cell}\n--\n${back_cell}")
endif()
endif()

if(PART STREQUAL "choice")

# The festival's choice of scripts/human_game.txt (there clicked on its first row, the quiz stall),
# taken with the controller instead: the pointer rests on the second row, the d-pad's up lights the
# first and A takes it wherever the pointer stands.
file(READ ${PADS}/../scripts/human_game.txt game)
set(click "9400 mouse 190 455\n9401 button 0 down\n9402 button 0 up\n")
string(FIND "${game}" "${click}" at)
if(at LESS 0)
  message(FATAL_ERROR "choice: human_game.txt no longer clicks the festival's choice at 9400")
endif()
string(REPLACE "${click}" "9390 pad 0 plug\n9395 mouse 300 475\n9400 pad 0 dpup down\n9405 pad 0 dpup up\n9415 pad 0 a down\n9420 pad 0 a up\n" game "${game}")
file(WRITE ${WORK}/choice.txt "${game}")
run_traced(choice ${QVPLAY} --seed 3 --input ${WORK}/choice.txt --frames 9425
  --shot 9399:${WORK}/choice-resting.png --shot 9410:${WORK}/choice-lit.png)
expect(choice "9420 minigame 4")
check_shots(ControllerShot.TheDpad*)
endif()

if(PART STREQUAL "minigames")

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
endif()

if(PART STREQUAL "subscreens")

# The gift and the shop: the d-pad brings the pointer to the cell left of where it rests, which
# lights, and A takes it; the d-pad and A answer the question and (the shop) close. The
# gift's event and the shop's closing flag follow the last A; the bought handkerchief (87) leaves
# 913 of the 1000 (the screenshots, pads_shot_test.cpp).
foreach(screen "gift;354;200;80" "shop;355;240;80;200")
  list(POP_FRONT screen name script frames)
  set(shots "")
  foreach(at ${screen})
    list(APPEND shots --shot ${at}:${WORK}/${name}-${at}.png)
  endforeach()
  run_traced(${name} ${CMAKE_COMMAND} -E env QV_SUBSCREEN_SCRIPT=${script} ${QVPLAY} --step 0.0166667
    --frames ${frames} --input ${PADS}/${name}.txt ${shots})
  set(trace_${name} "${trace}")
endforeach()
set(trace "${trace_gift}")
expect(gift "150 flag 3711" "150 flag 387")
set(trace "${trace_shop}")
expect(shop "210 flag 388")
check_shots(ControllerShot.TheStagesSubScreens*)
endif()
