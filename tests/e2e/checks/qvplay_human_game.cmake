# A human game from the title on the sample world, saved to a slot, and a second run that loads the
# slot and plays on. The first run sets up one human (a Big5 name typed) against one computer
# player, plays turns through the market week, the season's scores and bonus and the festival's
# quiz; the second run starts from the slot, whose load books the year again, and reaches the
# popularity board and the ending's day.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
set(slot ${WORK}/world/Saves/Save0001.sav)
file(MAKE_DIRECTORY ${WORK}/world/Saves)

function(play name)
  execute_process(COMMAND ${QVPLAY} --data ${WORK}/world --trace ${WORK}/${name}-trace.txt
    --world ${WORK}/${name}-world.txt ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}-trace.txt trace)
  file(READ ${WORK}/${name}-world.txt world)
  set(trace "${trace}" PARENT_SCOPE)
  set(world "${world}" PARENT_SCOPE)
endfunction()

function(expect name text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: no '${pattern}' in:\n${text}")
  endif()
endfunction()

play(first --seed 3 --input ${SCRIPTS}/human_game.txt --frames 13500 --save ${slot})
foreach(line "\n[0-9]+ request 5\n" "\n[0-9]+ turn 1\n" "\n[0-9]+ script 862\n" "\n[0-9]+ script 850\n"
    "\n[0-9]+ script 851\n" "\n[0-9]+ minigame 4\n" "\n[0-9]+ result 4 [0-9]+\n" "\n13500 save [^\n]+ ok\n")
  expect(first "${trace}" "${line}")
endforeach()
expect(first "${world}" "slot 0 character 200[1-4] controller 1 ")
expect(first "${world}" "slot 1 character 2001 controller 0 name 中文小明\n")
set(saved "${world}")

# Loaded and left at once: the world is the one saved, but for the flag the load raises.
play(loaded --seed 4 --load ${slot} --frames 5)
expect(loaded "${trace}" "\n1 load [^\n]+ ok\n")
string(REGEX REPLACE "[^\n]*flags[^\n]*\n" "" savedPlain "${saved}")
string(REGEX REPLACE "[^\n]*flags[^\n]*\n" "" loadedPlain "${world}")
if(NOT savedPlain STREQUAL loadedPlain)
  message(FATAL_ERROR "the loaded world differs from the saved one:\n${saved}\n---\n${world}")
endif()

# Played on: the next turns, then the popularity board and the ending booked again by the load.
play(on --seed 6 --load ${slot} --input ${SCRIPTS}/human_load.txt --frames 3000)
foreach(line "\n[0-9]+ script 4\n" "\n[0-9]+ turn 1\n" "\n[0-9]+ day 62\n" "\n[0-9]+ script 863\n"
    "\n[0-9]+ script 900\n")
  expect(on "${trace}" "${line}")
endforeach()
