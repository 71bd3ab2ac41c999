# The title and the new-game setup through qvplay on the sample world, with scripted input only:
# the videos skipped, every setup page passed (a Big5 name typed) up to the request of the in-game
# state; the gallery opened, paged and left, then Quit; and a game of one human and three
# computers to the human's first turn and its town map, whose players must wear their setup's
# colours. The trace must show each state, the music and each menu sound; each screenshot must
# show its page as the input left it (judged by SHOTS, menus_shot_test.cpp) and stays in WORK for
# a person to look at.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

function(run name frames)
  set(args --data ${WORK}/world --frames ${frames} --seed 1 --input ${SCRIPTS}/${name}.txt
    --trace ${WORK}/${name}-trace.txt)
  foreach(shot IN LISTS ARGN)
    string(REPLACE ":" ";" parts ${shot})
    list(GET parts 1 file)
    list(APPEND args --shot ${shot}.png)
  endforeach()
  string(REPLACE "@" "${WORK}/${name}-" args "${args}")
  execute_process(COMMAND ${QVPLAY} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  foreach(shot IN LISTS ARGN)
    string(REPLACE ":" ";" parts ${shot})
    list(GET parts 1 file)
    string(REPLACE "@" "${WORK}/${name}-" file "${file}")
    if(NOT EXISTS ${file}.png)
      message(FATAL_ERROR "${name}: no screenshot ${file}.png")
    endif()
  endforeach()
  file(READ ${WORK}/${name}-trace.txt trace)
  set(trace "${trace}" PARENT_SCOPE)
endfunction()


run(title_setup 160 20:@title 28:@players 38:@players-chosen 58:@profile 68:@face 95:@bonus
  134:@rivals 140:@rivals-picked 148:@order)
expect(title_setup "12 state 3" "12 music 3001.mp3" "22 sound 8001.wav" "22 request 4" "22 state 4"
  "22 music 1001.mp3" "31 sound 8003.wav" "65 sound 8007.wav" "75 sound 8007.wav" "137 sound 8003.wav"
  "151 sound 8001.wav" "151 request 5")

# A new world's album is empty: nothing reached on either tab.
run(title_gallery 48 22:@fresh 47:@fresh-tab2)
# An album with endings reached: entries 0, 5, 26 and 27 of the first tab, 32 of the second.
set(reached "")
foreach(entry RANGE 47)
  if(entry MATCHES "^(0|5|26|27|32)$")
    string(APPEND reached "\\377\\377\\377\\377")
  else()
    string(APPEND reached "\\000\\000\\000\\000")
  endif()
endforeach()
execute_process(COMMAND sh -c "printf '${reached}' > '${WORK}/world/photo.dat'" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "no album written into ${WORK}/world")
endif()
run(title_gallery 70 22:@gallery 30:@ending 40:@page2 47:@tab2 54:@title)
expect(title_gallery "12 state 3" "17 sound 8001.wav" "25 sound 8003.wav" "36 sound 8004.wav"
  "43 sound 8007.wav" "50 sound 8002.wav" "57 sound 8001.wav" "57 request 7" "57 state 7")

# A boy against one computer: his name view (男 chosen) and face view, and his first turn.
run(title_boy 1400 50:@name 100:@face 1370:@board)
expect(title_boy "197 request 5" "1327 turn 1")

# One human and three computers from the title to the human's first turn and its town map.
run(title_colours 1215 156:@order 1198:@board 1210:@map)
expect(title_colours "159 request 5" "[0-9]+ turn 0" "1200 sound 8001.wav")

check_shots(TitleMenusShot.*)
