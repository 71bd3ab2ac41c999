# --until-request and --world on the sample world. From the title, the request of the setup state
# ends the run after the frame that asked for it, with a normal teardown; two identical runs
# through the setup leave identical world summaries.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)

function(play name)
  execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --seed 1 --input ${SCRIPTS}/title_setup.txt
    --trace ${WORK}/${name}-trace.txt ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(STRINGS ${WORK}/${name}-trace.txt lines)
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

play(until-setup --frames 1000 --until-request 4)
list(GET lines -1 last)
string(REGEX MATCH "(^|;)22 request 4(;|$)" requested "${lines}")
if(NOT requested OR NOT last MATCHES "^22 ")
  message(FATAL_ERROR "the run did not end in frame 22, which requests state 4:\n${lines}")
endif()

# The whole setup, twice: the summaries agree and name each slot of the new play-through.
play(first --frames 170 --world ${WORK}/first-world.txt)
play(second --frames 170 --world ${WORK}/second-world.txt)
file(READ ${WORK}/first-world.txt first)
file(READ ${WORK}/second-world.txt second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two identical runs left different worlds:\n${first}\n---\n${second}")
endif()
foreach(line "day [0-9]+" "slot 0 character 200[1-4] controller 0" "slot 1 character 200[1-4] controller 1"
    "slot 2 character 200[1-4] controller 0" "  money 5000" "flags digest [0-9a-f]+")
  if(NOT first MATCHES "${line}[^\n]*\n")
    message(FATAL_ERROR "the world summary has no line '${line}':\n${first}")
  endif()
endforeach()
