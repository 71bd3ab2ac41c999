# The in-game screens through qvplay on the sample world, with scripted input only: a new game of
# one human and one computer opens the panel's item bag (the date card used through the date
# choice), the status pages and the system menu (the music one step up, slot 3 saved); a second
# run loads slot 3 from the title. The screenshots stay in WORK for a person to look at; the trace
# must show the save and the load with ok.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)

function(run name)
  set(args --data ${WORK}/world --seed 1 --trace ${WORK}/${name}-trace.txt ${ARGN})
  string(REPLACE "@" "${WORK}/${name}-" args "${args}")
  execute_process(COMMAND ${QVPLAY} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}-trace.txt trace)
  set(trace "${trace}" PARENT_SCOPE)
endfunction()


function(shots name)
  foreach(shot IN LISTS ARGN)
    if(NOT EXISTS ${WORK}/${name}-${shot}.png)
      message(FATAL_ERROR "${name}: no screenshot ${shot}.png")
    endif()
  endforeach()
endfunction()

run(save --new-game hc --step 0.05 --frames 372 --input ${INPUTS}/save.input
  --shot 280:@bag.png --shot 288:@bag-confirm.png --shot 295:@date-partner.png --shot 302:@date-place.png
  --shot 316:@status-profile.png --shot 323:@status-records.png --shot 330:@status-relations.png
  --shot 340:@system-adjust.png --shot 347:@system-music-up.png --shot 363:@system-saved.png)
shots(save bag bag-confirm date-partner date-place status-profile status-records status-relations
  system-adjust system-music-up system-saved)
# The bag, its question (the pick sound), the date made; the status pages' tabs and Escape; the
# system menu, the music step, the save tab, the scroll, the slot.
expect(save "275 sound 8001.wav" "285 sound 8003.wav" "298 sound 8001.wav" "305 sound 8001.wav"
  "312 sound 8001.wav" "319 sound 8007.wav" "326 sound 8007.wav" "332 sound 8002.wav" "336 sound 8001.wav"
  "343 sound 8004.wav" "350 sound 8007.wav" "354 sound 8004.wav" "358 sound 8003.wav"
  "358 save ./Saves/Save0003.sav ok" "365 sound 8002.wav")

run(load --frames 70 --input ${INPUTS}/load.input --shot 25:@load-page.png --shot 31:@load-scrolled.png
  --shot 38:@load-ask.png --shot 60:@loaded.png)
shots(load load-page load-scrolled load-ask loaded)
expect(load "12 state 3" "21 sound 8001.wav" "29 sound 8004.wav" "34 sound 8003.wav"
  "41 load ./Saves/Save0003.sav ok" "41 request 5" "41 state 5")
