# Every box of the title, the setup pages, the system menu and the bag answered with a controller
# (60 frames a second, the button held 5 frames): A is yes or OK, B is no or cancel, and an OK-only
# box takes either as its OK. The table below has a row a box: how it is reached (an input script
# of the others cut where the box is up), the frame it is up, and what A and B do. Each row is
# played twice, once with A and once with B, from the same saves; its screenshots (the box up, and
# the screen after the answer where that shows what the answer did) are judged by SHOTS
# (boxes_menus_shot_test.cpp). PART (setup, title, system, slots or bag) picks the rows of one CTest case.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

# reach(VAR FILE LINE): the events of the input script FILE before its line LINE (a whole line,
# which must be there), a controller plugged in first.
function(reach var file line)
  file(READ ${file} text)
  string(FIND "${text}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "${file} no longer has the line '${line}' its box is reached by")
  endif()
  string(SUBSTRING "${text}" 0 ${at} text)
  # Without its comments, whose semicolons would split the row's arguments.
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  set(${var} "1 pad 0 plug\n${text}\n" PARENT_SCOPE)
endfunction()

# clicks(VAR FRAME X Y...): VAR with a click of the left button at (X, Y) for each FRAME X Y (the
# pointer there at FRAME, the button down the frame after and up the next), the pointer then moved
# off every button of the screen.
function(clicks var)
  set(text "${${var}}")
  while(ARGN)
    list(POP_FRONT ARGN frame x y)
    math(EXPR down "${frame} + 1")
    math(EXPR up "${frame} + 2")
    string(APPEND text "${frame} mouse ${x} ${y}\n${down} button 0 down\n${up} button 0 up\n")
  endwhile()
  math(EXPR off "${up} + 3")
  set(${var} "${text}${off} mouse 700 590\n" PARENT_SCOPE)
endfunction()

# unless(NAME REGEX...): fails when a whole line of `trace` matches one of the REGEXes.
function(unless name)
  foreach(line IN LISTS ARGN)
    if(trace MATCHES "\n${line}\n")
      message(FATAL_ERROR "${name}: the trace has a line '${line}' it must not have:\n${trace}")
    endif()
  endforeach()
endfunction()

# box(NAME REACH events AT frame UP frame RUN args... [THEN events] [AFTER frame] [AFTER_B frame]
#     A line... [NOT_A line...] B line... [NOT_B line...]): one row. REACH brings the box up before
# frame AT - 8 (UP is a frame it is up); the button is pressed at AT and let go 5 frames later;
# THEN follows either answer. The A run's screenshot at UP is NAME.png; AFTER, a frame after the
# answer, gives NAME-after-a.png and NAME-after-b.png (AFTER_B the B run's alone, where A ends the
# game). A and B are the lines each run's trace must have, NOT_A and NOT_B those it must not
# (regular expressions of whole lines, as TraceExpect.cmake's).
function(box name)
  cmake_parse_arguments(ARG "" "REACH;AT;UP;THEN;AFTER;AFTER_B" "RUN;A;NOT_A;B;NOT_B" ${ARGN})
  math(EXPR up "${ARG_AT} + 5")
  # In the A run X is pressed on the box first (held 4 frames from AT - 8): it answers nothing and
  # nothing below the box takes it, so that no line is traced until A, which still finds the box.
  math(EXPR x_down "${ARG_AT} - 8")
  math(EXPR x_up "${ARG_AT} - 4")
  math(EXPR x_next "${ARG_AT} - 7")
  math(EXPR x_last "${ARG_AT} - 1")
  set(quiet "${x_down}")
  foreach(frame RANGE ${x_next} ${x_last})
    string(APPEND quiet "|${frame}")
  endforeach()
  list(APPEND ARG_NOT_A "(${quiet}) [^\n]*")
  foreach(button a b)
    file(REMOVE_RECURSE ${WORK}/world/Saves)
    file(COPY ${WORK}/saves/ DESTINATION ${WORK}/world/Saves)
    set(events "${ARG_REACH}")
    set(shots "")
    if(button STREQUAL "a")
      string(APPEND events "${x_down} pad 0 x down\n${x_up} pad 0 x up\n")
      list(APPEND shots --shot ${ARG_UP}:${WORK}/${name}.png)
    endif()
    string(APPEND events "${ARG_AT} pad 0 ${button} down\n${up} pad 0 ${button} up\n${ARG_THEN}")
    set(input ${WORK}/${name}-${button}.txt)
    file(WRITE ${input} "${events}")
    if(ARG_AFTER)
      list(APPEND shots --shot ${ARG_AFTER}:${WORK}/${name}-after-${button}.png)
    elseif(ARG_AFTER_B AND button STREQUAL "b")
      list(APPEND shots --shot ${ARG_AFTER_B}:${WORK}/${name}-after-b.png)
    endif()
    run_traced(${name}-${button} ${QVPLAY} ${ARG_RUN} --input ${input} ${shots})
    string(TOUPPER ${button} answer)
    expect(${name}-${button} ${ARG_${answer}})
    unless(${name}-${button} ${ARG_NOT_${answer}})
  endforeach()
endfunction()

set(TITLE ${PADS}/title.source)
file(MAKE_DIRECTORY ${WORK}/saves)

if(PART STREQUAL "setup")

set(okay "70 mouse 670 510\n71 button 0 down\n72 button 0 up\n")

# The close question: the window closed on the first setup page. A quits (the page's OK at 71 is
# never taken); B goes on, and the page answers.
reach(events ${TITLE} "40 mouse 670 510")
box(close REACH "${events}45 close\n" AT 55 UP 50 RUN --seed 1 --frames 90 THEN "${okay}"
  A "55 sound 8001.wav" NOT_A "(5[6-9]|[6-9][0-9]) [^\n]*"
  B "55 sound 8002.wav" "71 sound 8001.wav" NOT_B "(5[5-9]|[6-9][0-9]) request 3")

# The name page's warning: the family name emptied, OK refused with the box. Either button closes
# it and the page answers again: the next OK is refused again.
reach(events ${TITLE} "60 mouse 670 510")
set(empty "44 mouse 349 206\n45 button 0 down\n46 button 0 up\n")
foreach(frame RANGE 48 55)
  string(APPEND empty "${frame} char 8\n")
endforeach()
string(APPEND empty "57 mouse 670 510\n58 button 0 down\n59 button 0 up\n")
string(REPLACE "70 " "80 " again "${okay}")
string(REPLACE "71 " "81 " again "${again}")
string(REPLACE "72 " "82 " again "${again}")
box(names REACH "${events}${empty}" AT 68 UP 62 RUN --seed 1 --frames 90 THEN "${again}" AFTER 76
  A "58 sound 8005.wav" "68 sound 8001.wav" "81 sound 8005.wav"
  B "58 sound 8005.wav" "68 sound 8001.wav" "81 sound 8005.wav")

# The rivals page's warning: OK with no rival picked. Either button closes it, and the next OK is
# refused again.
reach(events ${TITLE} "136 mouse 127 270")
clicks(events 137 670 510)
box(rivals REACH "${events}" AT 150 UP 148 RUN --seed 1 --frames 180
  THEN "160 mouse 670 510\n161 button 0 down\n162 button 0 up\n" AFTER 158
  A "138 sound 8005.wav" "150 sound 8001.wav" "161 sound 8005.wav"
  B "138 sound 8005.wav" "150 sound 8001.wav" "161 sound 8005.wav")

check_shots(ControllerBoxesShot.Setup*)
endif()

if(PART STREQUAL "title")

# Slot 3 a save of a human's first turn, slot 4 that save cut short, which the loader refuses.
run_traced(saved ${QVPLAY} --seed 3 --new-game hc --frames 1100 --save ${WORK}/saves/Save0003.sav)
file(COPY_FILE ${WORK}/saves/Save0003.sav ${WORK}/saves/Save0004.sav)
execute_process(COMMAND truncate -s 200 ${WORK}/saves/Save0004.sav RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "cannot cut slot 4's save")
endif()

# The title's load page, slot 3: "load this save?". A loads it and the game starts; B does not,
# and the page stays.
reach(events ${INGAME}/load.input "40 mouse 390 380")
box(load REACH "${events}36 mouse 700 500\n" AT 45 UP 44 RUN --frames 80 AFTER 70
  A "45 sound 8001.wav" "45 load ./Saves/Save0003.sav ok" "45 request 5"
  B "45 sound 8002.wav" NOT_B "[0-9]+ load [^\n]*" "[0-9]+ request 5")

# Slot 4 refused: the message box. Either button closes it; the page stays and answers (slot 3
# asks its question).
reach(events ${INGAME}/refused.input "50 mouse 462 380")
box(refused REACH "${events}" AT 50 UP 48 RUN --frames 80
  THEN "60 mouse 391 259\n61 button 0 down\n62 button 0 up\n" AFTER 58
  A "41 load ./Saves/Save0004.sav failed" "50 sound 8001.wav" "61 sound 8003.wav"
  NOT_A "[0-9]+ request 5"
  B "41 load ./Saves/Save0004.sav failed" "50 sound 8001.wav" "61 sound 8003.wav"
  NOT_B "[0-9]+ request 5")

check_shots(ControllerBoxesShot.Title*)
endif()

# The system menu of a human's first turn (Start), on its adjust page.
set(menu "1 pad 0 plug\n1095 pad 0 start down\n1100 pad 0 start up\n")
set(run --seed 3 --new-game hc --frames 1160)

if(PART STREQUAL "system")

# The adjust page's "back to the title?" and "quit?": A does it; B does not, and the page stays.
foreach(row "title;355;3" "quit;475;7")
  list(POP_FRONT row name x state)
  set(events "${menu}")
  clicks(events 1110 ${x} 433)
  box(${name} REACH "${events}" AT 1130 UP 1125 RUN ${run} AFTER_B 1150
    A "1111 sound 8001.wav" "1130 sound 8001.wav" "1130 request ${state}"
    B "1130 sound 8002.wav" NOT_B "[0-9]+ request ${state}")
endforeach()

# The settings file cannot be written (a folder stands in its place): the music's step opens the
# OK-only box. Either button closes it; the page stays and answers (the next step, the box again).
file(RENAME ${WORK}/world/Tevrin.ini ${WORK}/Tevrin.ini)
file(MAKE_DIRECTORY ${WORK}/world/Tevrin.ini)
set(events "${menu}")
clicks(events 1110 503 234)
set(again "")
clicks(again 1140 503 234)
box(settings REACH "${events}" AT 1130 UP 1125 RUN ${run} THEN "${again}" AFTER 1138
  A "1111 sound 8005.wav" "1130 sound 8001.wav" "1141 sound 8004.wav" "1141 sound 8005.wav"
  B "1111 sound 8005.wav" "1130 sound 8001.wav" "1141 sound 8004.wav" "1141 sound 8005.wav")
file(REMOVE_RECURSE ${WORK}/world/Tevrin.ini)
file(RENAME ${WORK}/Tevrin.ini ${WORK}/world/Tevrin.ini)

check_shots(ControllerBoxesShot.System*)
endif()

if(PART STREQUAL "slots")

# Slot 2 a save of that turn.
run_traced(saved ${QVPLAY} --seed 3 --new-game hc --frames 1100 --save ${WORK}/saves/Save0002.sav)

# The save page, slot 1 saved, then chosen again: "overwrite?". A saves it again; B does not.
set(events "${menu}")
clicks(events 1110 180 186 1115 391 259 1117 391 259)
box(overwrite REACH "${events}" AT 1130 UP 1128 RUN ${run} AFTER 1150
  A "1116 save ./Saves/Save0001.sav ok" "1130 sound 8001.wav" "1130 save ./Saves/Save0001.sav ok"
  B "1116 save ./Saves/Save0001.sav ok" "1130 sound 8002.wav" NOT_B "11[2-9][0-9] save [^\n]*")

# The load page, slot 2: "load this save?". A loads it and the menu closes; B does not load.
set(events "${menu}")
clicks(events 1110 180 243 1115 391 381)
box(ingame-load REACH "${events}" AT 1130 UP 1125 RUN ${run} AFTER 1150
  A "1116 sound 8003.wav" "1130 sound 8001.wav" "1130 load ./Saves/Save0002.sav ok"
  B "1116 sound 8003.wav" "1130 sound 8002.wav" NOT_B "[0-9]+ load [^\n]*")

check_shots(ControllerBoxesShot.Slots*)
endif()

if(PART STREQUAL "bag")

# The bag (the d-pad to its button, A), the date card: "use this card?". A opens the date screen
# (silent, as the mouse's yes is); B does not, and the bag stays.
set(events "1 pad 0 plug\n1260 pad 0 dpleft down\n1265 pad 0 dpleft up\n1280 pad 0 a down\n")
string(APPEND events "1285 pad 0 a up\n")
clicks(events 1300 320 426)
set(run --seed 3 --new-game hc --frames 1400)
box(card REACH "${events}" AT 1320 UP 1315 RUN ${run} AFTER 1340
  A "1301 sound 8003.wav" NOT_A "1320 sound 8002.wav"
  B "1301 sound 8003.wav" "1320 sound 8002.wav")

check_shots(ControllerBoxesShot.Bag*)
endif()
