# Mini-games that cannot load, on the sample world. The festival's quiz of a human play-through
# with its question file damaged: one console line, and the same on stderr, names the file, the
# quiz hands back 0 and the play-through goes on to the next turns. Game 2 without the hit-map
# pack: one console line names the missing map, and the game plays on with every click a miss, to
# result 0.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)

function(count name pattern expected)
  string(REGEX MATCHALL "${pattern}" found "${trace}")
  list(LENGTH found n)
  if(NOT n EQUAL expected)
    message(FATAL_ERROR "${name}: ${n} lines '${pattern}', expected ${expected}, in:\n${trace}")
  endif()
endfunction()

file(WRITE ${WORK}/world/data/g4/G_4_025.bin "damaged")
run_traced(quiz ${QVPLAY} --seed 3 --input ${SCRIPTS}/human_game.txt --frames 10000)
count(quiz "\n[0-9]+ console quizfile::Load\\(\\): data/g4/G_4_025.bin is damaged[^\n]*" 1)
# The same line on stderr, for a player who never opens the console.
if(NOT err MATCHES "(^|\n)quizfile::Load\\(\\): data/g4/G_4_025.bin is damaged")
  message(FATAL_ERROR "quiz: the damaged file is not named on stderr:\n${err}")
endif()
count(quiz "\n[0-9]+ minigame 4\n" 0)
count(quiz "\n[0-9]+ result 4 0\n" 1)
if(NOT trace MATCHES "\n[0-9]+ result 4 0\n.*\n[0-9]+ turn [01]\n")
  message(FATAL_ERROR "quiz: no turn after the quiz's result in:\n${trace}")
endif()

file(REMOVE ${WORK}/world/chkhit.dat)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QV_MINIGAME=2 ${QVPLAY_MINIGAMES} --data ${WORK}/world
  --frames 2400 --step 0.05 --input ${INPUTS}/game2.txt --trace ${WORK}/hitmap-trace.txt
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "hit map: qvplay exited with ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/hitmap-trace.txt trace)
count(hitmap "\n[0-9]+ console C_SmallGamePicture::LoadRegionMap\\(\\): no hit map images/game02/BG_[1-5]_DATA.pcx in chkhit.dat\n" 1)
count(hitmap "\n[0-9]+ minigame 2\n" 1)
count(hitmap "\n[0-9]+ result 2 0\n" 1)
