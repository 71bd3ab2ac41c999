# The start-up videos through qvplay on the sample world: played in turn, skipped with Escape, and
# missing altogether. Each run's trace must ask for the title (state 3) first at the expected frame.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)

function(first_title_request name frames input expected)
  set(args --data ${WORK}/world --frames ${frames} --trace ${WORK}/${name}.txt)
  if(input)
    file(WRITE ${WORK}/${name}-input.txt "${input}")
    list(APPEND args --input ${WORK}/${name}-input.txt)
  endif()
  execute_process(COMMAND ${QVPLAY} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(STRINGS ${WORK}/${name}.txt requests REGEX "^[0-9]+ request 3$")
  list(GET requests 0 first)
  if(NOT first STREQUAL "${expected} request 3")
    message(FATAL_ERROR "${name}: the title was first asked for as '${first}', expected in frame ${expected}")
  endif()
endfunction()

# 12-, 12-, 12- and 24-picture videos, each opened one frame before its first picture.
first_title_request(played 70 "" 64)
# Escape pressed in each video's second picture ends it there.
first_title_request(skipped 20
  "3 key 1 down\n4 key 1 up\n6 key 1 down\n7 key 1 up\n9 key 1 down\n10 key 1 up\n12 key 1 down\n13 key 1 up\n" 12)
# A screenshot in the middle of the second video.
execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --frames 21 --shot 20:${WORK}/mid.png RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/mid.png)
  message(FATAL_ERROR "no screenshot written (exit code ${code})")
endif()
# Without the videos every stage ends in the frame after it opened.
file(REMOVE_RECURSE ${WORK}/world/anm)
first_title_request(missing 12 "" 8)
