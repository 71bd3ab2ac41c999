# qvplay --script: the sample world's event script 101 played alone on the stage of a new game; the
# frame of its line is judged by SHOTS (script_shot_test.cpp). An ID that is no number and one the
# world has no script of are refused with exit code 2 and a message naming them.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)
execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --seed 1 --script 101 --step 0.05 --frames 41
    --trace ${WORK}/trace.txt --shot 40:${WORK}/script-101.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "qvplay --script 101 exited with ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/trace.txt trace)
if(NOT trace MATCHES "\n2 flag 101\n(.*\n)?2 script 101\n")
  message(FATAL_ERROR "script 101 did not start on the stage at the board's second frame:\n${trace}")
endif()
check_shots("ScriptShot.*")

foreach(bad "x:bad script ID x" "-1:bad script ID -1" "99999:the world has no event script 99999")
  string(REPLACE ":" ";" bad "${bad}")
  list(GET bad 0 id)
  list(GET bad 1 why)
  execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --script ${id} --frames 20
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2 OR NOT err MATCHES "qvplay: ${why}")
    message(FATAL_ERROR "--script ${id}: exit code ${code}, expected 2 and \"${why}\":\n${err}")
  endif()
endforeach()
