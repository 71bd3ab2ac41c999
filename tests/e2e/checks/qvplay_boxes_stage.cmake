# Every box of the board and the stage answered with a controller alone (qvplay's virtual pad, 60
# frames a second, each button held 5 frames): each box is opened on its own screen and answered
# once with A and once with B. A is yes or OK and B no or cancel, on every box alike; an OK-only
# box takes either as its OK. A row's trace must show the answer's sound and what the answer did
# (or, for no, that it did nothing), and one screenshot of each box while it is up must show it
# (judged by SHOTS, boxes_stage_shot_test.cpp). HOME and the XDG folders are WORK's, and WORK is
# removed whatever the outcome: the rows run in a second cmake, whose report this one passes on.
#
# The table below holds one box_row() a row: the box's name; how it is reached (RUN, the player
# with its arguments, and INPUT, an input script that presses some button at frame AT, released 5
# frames later, while the box is up: the row plays it once with that press made A and once made
# B); UP, the frame of the screenshot; A and B, the trace lines each answer must bring, NOT_A and
# NOT_B those it must not; WORLD_A and WORLD_B, what the world summary (--world) must then hold.
# PART: board, ending or stage (one CTest case each, so that none runs long).
if(NOT ROWS)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROWS=1 -DQVPLAY=${QVPLAY} -DSUBSCREENS=${SUBSCREENS}
    -DSAMPLEWORLD=${SAMPLEWORLD} -DSHOTS=${SHOTS} -DPADS=${PADS} -DPART=${PART} -DWORK=${WORK}
    -P ${CMAKE_CURRENT_LIST_FILE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE_RECURSE ${WORK})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${out}")
  endif()
  message(STATUS "${out}")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config-home)
set(ENV{XDG_DATA_HOME} ${WORK}/data-home)

# The answer `button` (a or b) made of the press at frame `at` of `input`.
function(answered input at button out)
  math(EXPR up "${at} + 5")
  string(REGEX REPLACE "\n${at} pad 0 [a-z]+ down\n" "\n${at} pad 0 ${button} down\n" text "\n${input}")
  string(REGEX REPLACE "\n${up} pad 0 [a-z]+ up\n" "\n${up} pad 0 ${button} up\n" text "${text}")
  if(NOT text MATCHES "\n${at} pad 0 ${button} down\n${up} pad 0 ${button} up\n")
    message(FATAL_ERROR "the input has no press at frame ${at} released at ${up}")
  endif()
  string(SUBSTRING "${text}" 1 -1 text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(box_row name)
  cmake_parse_arguments(R "" "INPUT;AT;UP;FRAMES;WORLD_A;WORLD_B" "RUN;A;B;NOT_A;NOT_B" ${ARGN})
  file(READ ${R_INPUT} input)
  foreach(button a b)
    string(TOUPPER ${button} key)
    answered("${input}" ${R_AT} ${button} text)
    file(WRITE ${WORK}/${name}-${button}.txt "${text}")
    set(shot "")
    if(button STREQUAL "a")
      set(shot --shot ${R_UP}:${WORK}/box-${name}.png)
    endif()
    run_traced(${name}-${button} ${R_RUN} --frames ${R_FRAMES} --input ${WORK}/${name}-${button}.txt ${shot}
      --world ${WORK}/${name}-${button}-world.txt)
    expect("${name}, ${key}" ${R_${key}})
    foreach(line IN LISTS R_NOT_${key})
      if(trace MATCHES "\n${line}\n")
        message(FATAL_ERROR "${name}, ${key}: the trace has a line '${line}':\n${trace}")
      endif()
    endforeach()
    file(READ ${WORK}/${name}-${button}-world.txt world)
    if(R_WORLD_${key} AND NOT world MATCHES "${R_WORLD_${key}}")
      message(FATAL_ERROR "${name}, ${key}: the world has no '${R_WORLD_${key}}':\n${world}")
    endif()
  endforeach()
endfunction()

if(PART STREQUAL "board")

# The stop box (all steps walked: stop here?) of the first turn of pads/board.txt, which stops
# with X at 2100, and a step with the d-pad's right at 2160: A stops, the computer's turn follows
# and the d-pad walks nothing; B takes the last step back, and the d-pad walks it again to the
# cell where the box came up.
file(READ ${PADS}/board.txt board_input)
file(WRITE ${WORK}/board.txt "${board_input}2160 pad 0 dpright down\n2165 pad 0 dpright up\n")
box_row(stop RUN ${QVPLAY} --seed 3 --new-game hc INPUT ${WORK}/board.txt AT 2100 UP 2090 FRAMES 2330
  A "2008 cell 0 4110" "2105 sound 8001.wav" "2233 turn 1" NOT_A "2[1-9][0-9][0-9] cell 0 [0-9]+"
  B "2008 cell 0 4110" "2105 sound 8002.wav" "2306 cell 0 4110" NOT_B "[0-9]+ turn 1")
# The meeting box (others on this cell: meet them?): on a new game of a computer and a human
# (seed 11) the computer walks two steps to cell 3868; the human rolls two with X at 1400, the
# d-pad's right walks them to the same cell, and A stops there at 1750. A meets (the character
# pick's mode 6, and the meeting's mini-game); B meets nobody, the turn ends and the next day comes.
file(WRITE ${WORK}/meeting.txt "3 pad 0 plug\n1400 pad 0 x down\n1405 pad 0 x up\n1600 pad 0 dpright down\n"
  "1624 pad 0 dpright up\n1750 pad 0 a down\n1755 pad 0 a up\n1950 pad 0 a down\n1955 pad 0 a up\n")
box_row(meeting RUN ${QVPLAY} --seed 11 --new-game ch INPUT ${WORK}/meeting.txt AT 1950 UP 1900 FRAMES 2100
  A "1649 cell 1 3868" "1755 sound 8001.wav" "1955 sound 8001.wav" "1955 mode 6" NOT_A "[0-9]+ day 2"
  B "1649 cell 1 3868" "1755 sound 8001.wav" "1955 sound 8002.wav" "20[0-9][0-9] day 2" NOT_B "[0-9]+ mode 6")
check_shots(BoxesStageShot.Board*)
endif()

if(PART STREQUAL "ending")

# The partner choice (qvplay-subscreens, script 356): A on the third candidate (under the
# pointer) brings the board up; A then chooses (the script goes on: flag 389); B takes the board
# away with nothing chosen, and the candidates answer again (the next A brings the board back up).
file(WRITE ${WORK}/partner.txt "3 pad 0 plug\n20 mouse 424 200\n60 pad 0 a down\n65 pad 0 a up\n"
  "90 pad 0 a down\n95 pad 0 a up\n120 pad 0 a down\n125 pad 0 a up\n")
box_row(partner RUN ${CMAKE_COMMAND} -E env QV_SUBSCREEN_SCRIPT=356 ${SUBSCREENS}
  INPUT ${WORK}/partner.txt AT 90 UP 80 FRAMES 150
  A "60 sound 8001.wav" "95 sound 8001.wav" "9[5-9] flag 389" NOT_A "6[1-9] sound 800[12].wav" "[6-8][0-9] flag 389"
  B "60 sound 8001.wav" "95 sound 8002.wav" "120 sound 8001.wav" NOT_B "6[1-9] sound 800[12].wav" "[0-9]+ flag 389")
check_shots(BoxesStageShot.Ending*)
endif()

if(PART STREQUAL "stage")

set(subscreens ${CMAKE_COMMAND} -E env QV_SUBSCREEN_SCRIPT=)
# The question of the gift (script 354, pads/gift.txt, which gives with A at 150): A gives the
# music box (its event, 3711, and the script's flag 387); B gives nothing and keeps it.
box_row(gift RUN ${subscreens}354 ${SUBSCREENS} INPUT ${PADS}/gift.txt AT 150 UP 140 FRAMES 200
  A "150 sound 8001.wav" "150 flag 3711" "150 flag 387" WORLD_A "items \\[\\] \\[2008\\]"
  B "150 sound 8002.wav" NOT_B "[0-9]+ flag 3711" "[0-9]+ flag 387" WORLD_B "items \\[\\] \\[2011 2008\\]")
# The question of the shop (script 355, pads/shop.txt, which buys the handkerchief with A at 150
# and closes the shop at 210): A buys it, B buys nothing; the shop closes after either.
box_row(shop RUN ${subscreens}355 ${SUBSCREENS} INPUT ${PADS}/shop.txt AT 150 UP 140 FRAMES 240
  A "150 sound 8001.wav" "210 flag 388" WORLD_A "money 913\n  stats[^\n]*\n[^\n]*\n[^\n]*\n  items \\[\\] \\[2008\\]"
  B "150 sound 8002.wav" "210 flag 388" WORLD_B "money 1000\n  stats[^\n]*\n[^\n]*\n[^\n]*\n  items \\[\\] \\[\\]")

# The shop's refusals: ten handkerchiefs bought with the mouse fill the gift page of the bag and
# leave 130 of the 1000; then the handkerchief is refused for the full bag (75, at 131) and the
# bouquet (301) for the money (74, at 171), and the bouquet again (at 211) once that box is gone.
set(refusals "3 pad 0 plug\n")
foreach(i RANGE 9)
  math(EXPR f "20 + 10 * ${i}")
  math(EXPR down "${f} + 1")
  math(EXPR up "${f} + 2")
  math(EXPR yes "${f} + 5")
  math(EXPR yes_down "${f} + 6")
  math(EXPR yes_up "${f} + 7")
  string(APPEND refusals "${f} mouse 200 270\n${down} button 0 down\n${up} button 0 up\n"
    "${yes} mouse 305 385\n${yes_down} button 0 down\n${yes_up} button 0 up\n")
endforeach()
string(APPEND refusals "130 mouse 200 270\n131 button 0 down\n132 button 0 up\n150 pad 0 a down\n155 pad 0 a up\n"
  "170 mouse 200 220\n171 button 0 down\n172 button 0 up\n190 pad 0 a down\n195 pad 0 a up\n"
  "211 button 0 down\n212 button 0 up\n")
file(WRITE ${WORK}/refusals.txt "${refusals}")
set(kept "money 130\n  stats[^\n]*\n[^\n]*\n[^\n]*\n  items \\[\\] \\[2008( 2008)+\\]")
# Either answer closes the box, and the shop answers the next click with the next box.
foreach(box "full;150;145;171" "money;190;185;211")
  list(POP_FRONT box what at up next)
  box_row(shop-${what} RUN ${subscreens}355 ${SUBSCREENS} INPUT ${WORK}/refusals.txt AT ${at} UP ${up}
    FRAMES 230 A "${at} sound 8001.wav" "${next} sound 8005.wav" B "${at} sound 8001.wav" "${next} sound 8005.wav"
    NOT_A "${at} sound 8002.wav" NOT_B "${at} sound 8002.wav" WORLD_A "${kept}" WORLD_B "${kept}")
endforeach()

# The bonus points' box (script 351): the confirmation clicked with all nine points left is
# refused with the box (151); either answer closes it, nothing is confirmed (no flag 384), and the
# next click on the confirmation brings the box up again.
file(WRITE ${WORK}/bonus.txt "3 pad 0 plug\n20 mouse 670 510\n21 button 0 down\n23 button 0 up\n"
  "40 pad 0 a down\n45 pad 0 a up\n60 button 0 down\n62 button 0 up\n")
box_row(bonus RUN ${subscreens}351 ${SUBSCREENS} INPUT ${WORK}/bonus.txt AT 40 UP 35 FRAMES 100
  A "21 sound 8005.wav" "40 sound 8001.wav" "60 sound 8005.wav" NOT_A "[0-9]+ flag 384"
  B "21 sound 8005.wav" "40 sound 8001.wav" "60 sound 8005.wav" NOT_B "[0-9]+ flag 384")

# The stage's notice: the lost ending (qvplay --script 3655) cannot record its photo where a
# folder stands at photo.dat, and the notice holds the scene (from 243) until either answer
# closes it; the ending's next script follows in that frame.
file(REMOVE ${WORK}/world/photo.dat)
file(MAKE_DIRECTORY ${WORK}/world/photo.dat)
file(WRITE ${WORK}/notice.txt "3 pad 0 plug\n270 pad 0 a down\n275 pad 0 a up\n")
box_row(notice RUN ${QVPLAY} --seed 1 --script 3655 INPUT ${WORK}/notice.txt AT 270 UP 260 FRAMES 300
  A "243 sound 8005.wav" "270 sound 8001.wav" "270 script 1900" NOT_A "2[0-6][0-9] script 1900"
  B "243 sound 8005.wav" "270 sound 8001.wav" "270 script 1900" NOT_B "2[0-6][0-9] script 1900")
file(REMOVE_RECURSE ${WORK}/world/photo.dat)
check_shots(BoxesStageShot.Stage*)
endif()
