# Names and reading with a controller (pad_reading.cmake), on the sample world, every button held 4
# frames at 60 frames a second. PART names: a name typed on the on-screen keyboard in the setup (a
# family name of the Chinese pages, a given name of Latin letters) is the one in the world, in the
# save's bytes and, seen on the screenshot, in a scene's line. PART history: Y and the right
# stick switch the lines' paces; the history opened by the wheel, Page Up and the left trigger
# shows the line before the last, and the scene waits meanwhile: nothing is traced while it is
# open, and what follows comes exactly as much later as it was open. PART controls: the page of the
# controls opened with F1 and by holding Back, over a scene and over the board, shows that
# screen's table (and on the board the slant); the screen waits under it, and the short press of
# Back that closes it does nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

if(PART STREQUAL "names")
run_traced(names ${QVPLAY} --seed 3 --input ${PADS}/names.txt --frames 1560 --world ${WORK}/names-world.txt
  --save ${WORK}/names.sav --shot 88:${WORK}/names-keyboard.png --shot 1560:${WORK}/names-line.png)
expect(names "1432 turn 1" "1505 script 206")
file(READ ${WORK}/names-world.txt world)
if(NOT world MATCHES "\nslot 1 character 2001 controller 0 name 陳Al\n")
  message(FATAL_ERROR "names: not the name typed:\n${world}")
endif()
# "陳Al" in CP950, as the field keeps it.
file(READ ${WORK}/names.sav bytes HEX)
string(FIND "${bytes}" "b3af416c00" at)
if(at LESS 0)
  message(FATAL_ERROR "names: the save holds no name field 陳Al")
endif()
check_shots(PadReadingShot.TheKeyboard*:PadReadingShot.TheName*)
endif()

if(PART STREQUAL "history")
set(args ${QVPLAY} --seed 1 --new-game hc --frames 1000)
run_traced(plain ${args})
set(plain "${trace}")
run_traced(history ${args} --input ${PADS}/history.txt --shot 260:${WORK}/history-wheel.png
  --shot 330:${WORK}/history-closed.png --shot 610:${WORK}/history-pageup.png
  --shot 736:${WORK}/history-trigger.png)
expect(history "100 console Lines go on by themselves once read: on"
  "110 console Lines go on by themselves once read: off" "120 console Lines wait for the reader: on"
  "130 console Lines wait for the reader: off")
# Open from 250 to 310, 600 to 700 and 730 to 800: nothing happens meanwhile.
string(REGEX MATCH "\n(25[1-9]|2[6-9][0-9]|30[0-9]|60[1-9]|6[1-9][0-9]|73[1-9]|7[4-9][0-9]) [^\n]*" during "${trace}")
if(during)
  message(FATAL_ERROR "history: the scene went on while the history was open:${during}\n${trace}")
endif()
# Script 1 and its roulette's first sound come 60 and 230 frames later than without the history.
function(frame_of text pattern out)
  string(REGEX MATCH "\n([0-9]+) ${pattern}\n" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "history: no '${pattern}' in:\n${text}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
foreach(event "script 1:60" "sound 8011.wav:230")
  string(REPLACE ":" ";" event "${event}")
  list(GET event 0 what)
  list(GET event 1 later)
  frame_of("${plain}" "${what}" before)
  frame_of("${trace}" "${what}" after)
  math(EXPR delay "${after} - ${before}")
  if(NOT delay EQUAL later)
    message(FATAL_ERROR "history: '${what}' came ${delay} frames later, not ${later}")
  endif()
endforeach()
check_shots(PadReadingShot.TheHistory*)
endif()

if(PART STREQUAL "controls")
run_traced(controls ${QVPLAY} --seed 3 --new-game hc --frames 1400 --input ${PADS}/controls.txt
  --shot 320:${WORK}/controls-scene-f1.png --shot 435:${WORK}/controls-scene-back.png
  --shot 1215:${WORK}/controls-board-f1.png --shot 1345:${WORK}/controls-board-back.png
  --shot 1380:${WORK}/controls-closed.png)
# Script 1 comes 92 frames later than without the page (537), as long as it stood open over the
# scene: the scene's clock waits.
expect(controls "629 script 1" "1114 turn 0")
# Open from F1 (300) to its release (344), from Back's 30th frame (429) to B's release (474), from
# F1 (1200) to Escape's release (1234), from Back's 30th frame (1329) to the frame after the short
# press that closed it (1365): nothing happens meanwhile, and that press opens no status page.
string(REGEX MATCHALL "\n[0-9]+ [^\n]*" lines "${trace}")
foreach(line IN LISTS lines)
  string(REGEX MATCH "[0-9]+" frame "${line}")
  foreach(open "300:344" "429:474" "1200:1234" "1329:1365")
    string(REPLACE ":" ";" open "${open}")
    list(GET open 0 from)
    list(GET open 1 to)
    if(frame GREATER_EQUAL from AND frame LESS_EQUAL to)
      message(FATAL_ERROR "controls: the game went on while the page was open:${line}\n${trace}")
    endif()
  endforeach()
  if(frame GREATER 1365)
    message(FATAL_ERROR "controls: the press of Back that closed the page did more:${line}")
  endif()
endforeach()
check_shots(PadReadingShot.TheControlsPage*)
endif()
