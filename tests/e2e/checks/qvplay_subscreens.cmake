# The stage's screens on the sample world, each opened by its script (QV_SUBSCREEN_SCRIPT) in the
# test state of qvplay-subscreens and worked with its input script (INPUTS/NAME.txt). Each run's
# trace must show the flags the screen's script raises once the screen has answered, no earlier
# than the frame where its last input lands. Each screenshot must show its screen as the input left
# it (judged by SHOTS, subscreens_shot_test.cpp) and stays in WORK for a person to look at.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)

# open(name, script, input name or "", frames, shot frames, earliest frame of the flags, flags...)
function(open name script input frames shots earliest)
  set(trace ${WORK}/${name}-trace.txt)
  set(args --data ${WORK}/world --frames ${frames} --trace ${trace})
  if(input)
    list(APPEND args --input ${INPUTS}/${input}.txt)
  endif()
  foreach(shot ${shots})
    list(APPEND args --shot ${shot}:${WORK}/${name}-${shot}.png)
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QV_SUBSCREEN_SCRIPT=${script} ${QVPLAY} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(STRINGS ${trace} started REGEX "^[0-9]+ script ${script}$")
  if(NOT started)
    message(FATAL_ERROR "${name}: script ${script} never started (${trace})")
  endif()
  set(seen "")
  foreach(flag ${ARGN})
    file(STRINGS ${trace} lines REGEX "^[0-9]+ flag ${flag}$")
    list(LENGTH lines n)
    if(NOT n EQUAL 1)
      message(FATAL_ERROR "${name}: ${n} lines of flag ${flag} in ${trace}")
    endif()
    string(REGEX MATCH "^[0-9]+" at "${lines}")
    if(at LESS earliest)
      message(FATAL_ERROR "${name}: flag ${flag} at frame ${at}, before the screen could answer (${earliest})")
    endif()
    list(APPEND seen "${lines}")
  endforeach()
  foreach(shot ${shots})
    if(NOT EXISTS ${WORK}/${name}-${shot}.png)
      message(FATAL_ERROR "${name}: no screenshot of frame ${shot}\n${err}")
    endif()
  endforeach()
  message(STATUS "${name}: ${seen}")
endfunction()

# The roulette stops by itself after four seconds; which third of the list it chose depends on the
# run's seed, so any of the three flags will do.
open(roulette 350 "" 300 "120;250" 240)
file(STRINGS ${WORK}/roulette-trace.txt chosen REGEX "^[0-9]+ flag 38[123]$")
list(LENGTH chosen n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "roulette: ${n} flags of the chosen place")
endif()
message(STATUS "roulette chose: ${chosen}")
open(bonus 351 bonus 150 "105" 111 384)
open(results 352 results 320 "150;240" 280 385)
open(results-of-the-year 353 results 320 "150" 280 386)
# The music box for the first partner: the gift's own event (1001 - 967) * 50 + 2011.
open(gift 354 gift 100 "25;55" 60 3711 387)
open(shop 355 shop 170 "35;65;85;125;135" 150 388)
open(partner-choice 356 partner 130 "50;80" 92 389)
open(profile-after-choice 357 profile 280 "150" 250 390)
open(profile 359 press 230 "60" 200 392)
# The hairstyle slides in and out by itself in four seconds.
open(hairstyle 358 "" 300 "20;120" 240 391)
# Lines that close by themselves: the dialogue's faces (the player's own line, a girl's, a boy's),
# a street meeting of the sample year, an ending over its picture.
open(faces 206 "" 200 "30;90;150" 0)
open(street 8521 "" 120 "100" 0)
open(ending 3641 "" 200 "150" 0)

check_shots(SubScreensShot.*)
