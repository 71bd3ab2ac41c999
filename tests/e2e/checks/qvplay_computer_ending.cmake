# A computer-only play-through of the sample year to the ending video: four computer players from
# the first turn, and Enter every three seconds of game time (at a step of 1/8 s), which closes each
# message as it comes and each player's profile of the endings, the one screen of the play-through
# that waits for a press. The trace holds the year's events, the map events of the stops, the
# choice scenes and each player's ending, and two runs with one seed leave the same trace and the
# same world.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)

set(presses "")
foreach(frame RANGE 24 19999 24)
  math(EXPR up "${frame} + 1")
  string(APPEND presses "${frame} key 28 down\n${up} key 28 up\n")
endforeach()
file(WRITE ${WORK}/presses.txt "${presses}")

foreach(run 1 2)
  execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --seed 7 --step 0.125 --frames 20000
    --new-game cccc --until-request 6 --input ${WORK}/presses.txt
    --trace ${WORK}/trace-${run}.txt --world ${WORK}/world-${run}.txt
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/trace-${run}.txt trace-${run})
  file(READ ${WORK}/world-${run}.txt world-${run})
endforeach()

foreach(run 2)
  if(NOT trace-${run} STREQUAL trace-1)
    message(FATAL_ERROR "run ${run} left another trace than run 1 (${WORK}/trace-${run}.txt)")
  endif()
  if(NOT world-${run} STREQUAL world-1)
    message(FATAL_ERROR "run ${run} left another world than run 1:\n${world-1}\n---\n${world-${run}}")
  endif()
endforeach()

# The year's events in their order, the partner choice, the scenes, four endings, then the
# ending video is requested and the run ends in that frame.
file(STRINGS ${WORK}/trace-1.txt lines)
set(order "script 862" "script 850" "script 851" "script 863" "script 900" "script 3619")
set(at 0)
foreach(want ${order})
  set(found -1)
  list(LENGTH lines count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${at} ${last})
    list(GET lines ${i} line)
    if(line MATCHES " ${want}$")
      set(found ${i})
      break()
    endif()
  endforeach()
  if(found EQUAL -1)
    message(FATAL_ERROR "the trace has no '${want}' after line ${at}:\n${trace-1}")
  endif()
  set(at ${found})
endforeach()
string(REGEX MATCHALL "[0-9]+ script 1900\n" openings "${trace-1}")
string(REGEX MATCHALL "[0-9]+ script 36(4[1-9]|5[0-5])\n" endings "${trace-1}")
list(LENGTH openings openingCount)
list(LENGTH endings endingCount)
if(NOT openingCount EQUAL 4 OR NOT endingCount EQUAL 4)
  message(FATAL_ERROR "the trace holds ${openingCount} openings and ${endingCount} endings, not one of each for each of the four players:\n${trace-1}")
endif()
# The map events the pawns meet on their stops: seed 7 picks 24 of them in the year.
string(REGEX MATCHALL "[0-9]+ event [0-9]+ [0-9]+\n" mapEvents "${trace-1}")
list(LENGTH mapEvents mapEventCount)
if(NOT mapEventCount EQUAL 24)
  message(FATAL_ERROR "the trace holds ${mapEventCount} map events, not the 24 of seed 7:\n${trace-1}")
endif()
list(GET lines -1 last)
if(NOT last MATCHES "^([0-9]+) state 6$")
  message(FATAL_ERROR "the run did not end with the ending video's state: ${last}")
endif()
if(NOT world-1 MATCHES "day 11\n")
  message(FATAL_ERROR "the world did not end after the tenth round:\n${world-1}")
endif()
