# Damaged pictures of four folders of the archive (a stage scene, a portrait, a menu page, a board
# sheet) and an empty board sound: the scripted human game plays to its end as it does on the whole
# world, each damaged file named once on the console and on stderr, the portrait drawn as nothing.
# And an archive whose block file was cut by one byte: start-up stops naming that file.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)
file(MAKE_DIRECTORY ${WORK}/world/Saves)

# The portrait of script 8551 stands on the stage at frame 6150. The game is played as
# checks/claimed_size.py plays the whole world's (its fixture, in WHOLE): saving to the world's
# Saves/, with a home of its own.
function(play name)
  set(home ${WORK}/home)
  run_traced(${name} ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${home}/.local/share
    XDG_CONFIG_HOME=${home}/.config XDG_CACHE_HOME=${home}/.cache XDG_PICTURES_DIR=${home}/Pictures
    ${QVPLAY} --seed 3 --input ${SCRIPTS}/human_game.txt --frames 13500
    --shot 6150:${WORK}/${name}-portrait.png --save ${WORK}/world/Saves/Save0001.sav)
  set(trace "${trace}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# What the play-through did: every line but the sounds, the music and the console's. The save names
# its game's own world (WORLD), the whole world's in WHOLE, this one's in WORK.
function(course text world out)
  string(REPLACE "${world}/" "WORLD/" text "${text}")
  string(REGEX MATCHALL "\n[0-9]+ (state|script|turn|day|roll|minigame|result|save) [^\n]*" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The whole world's game, its trace and its portrait shot.
if(NOT EXISTS ${WHOLE}/whole-trace.txt OR NOT EXISTS ${WHOLE}/whole-portrait.png)
  message(FATAL_ERROR "the whole world's game (qvplay.HumanGameOnTheWholeWorld) left nothing in ${WHOLE}")
endif()
file(READ ${WHOLE}/whole-trace.txt trace)
file(COPY ${WHOLE}/whole-portrait.png DESTINATION ${WORK})
course("${trace}" ${WHOLE}/world wholeCourse)

# Each picture is taken out with orvcat, four bytes in its middle changed, and stored again with
# orvpack, which rewrites the entries of that name.
set(pictures scene/bg_0001.png npc/bd_1011-3-3-1.png menu04/page.png board/stepnum-10-10-1.png)
set(src ${WORK}/damaged)
file(WRITE ${WORK}/junk "QVQV")
foreach(picture IN LISTS pictures)
  get_filename_component(folder ${src}/${picture} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${ORVCAT} ${WORK}/world/orv ./images/${picture} OUTPUT_FILE ${src}/${picture}
    RESULT_VARIABLE code)
  file(SIZE ${src}/${picture} size)
  math(EXPR middle "${size} / 2")
  execute_process(COMMAND dd of=${src}/${picture} bs=1 seek=${middle} conv=notrunc status=none
    INPUT_FILE ${WORK}/junk RESULT_VARIABLE written)
  if(NOT code EQUAL 0 OR NOT written EQUAL 0 OR size LESS 100)
    message(FATAL_ERROR "${picture} could not be damaged (${code}, ${written}, ${size} bytes)")
  endif()
endforeach()
execute_process(COMMAND ${ORVPACK} ${src} ${WORK}/world/orv RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "stored 4 files")
  message(FATAL_ERROR "the damaged pictures could not be stored (${code}): ${out}")
endif()
file(WRITE ${WORK}/world/sounds/Sound/8009.wav "")

play(damaged)
course("${trace}" ${WORK}/world damagedCourse)
if(NOT damagedCourse STREQUAL wholeCourse)
  message(FATAL_ERROR "the damaged world was played otherwise:\n${wholeCourse}\n---\n${damagedCourse}")
endif()
expect(damaged "13500 save [^\n]+ ok")
# The notes' ";" is read as "," here: in a CMake list it would split a line in two.
string(REPLACE ";" "," trace "${trace}")
string(REPLACE ";" "," err "${err}")
set(notes)
foreach(picture IN LISTS pictures)
  list(APPEND notes "./images/${picture}: damaged PNG: [^\n]+, drawn as nothing")
endforeach()
list(APPEND notes "C_Wave::Load\\(\\): Sound/8009.wav: mmioDescend WAVE failure, it plays nothing")
foreach(note IN LISTS notes)
  string(REGEX MATCHALL "\n[0-9]+ console ${note}\n" lines "${trace}")
  list(LENGTH lines count)
  string(REGEX MATCHALL "(^|\n)${note}\n" said "${err}")
  list(LENGTH said saidCount)
  if(NOT count EQUAL 1 OR NOT saidCount EQUAL 1)
    message(FATAL_ERROR "'${note}' is on the console ${count} times and on stderr ${saidCount} times, "
      "not once:\n${trace}\n---\n${err}")
  endif()
endforeach()
check_shots("DamagedPicturesShot.*")

# One byte short of its last block: no picture could be read, so start-up stops, naming the file.
file(MAKE_DIRECTORY ${WORK}/cut)
execute_process(COMMAND cp -R ${WORK}/world/. ${WORK}/cut RESULT_VARIABLE code)
file(SIZE ${WORK}/cut/orv.dat size)
math(EXPR size "${size} - 1")
execute_process(COMMAND truncate -s ${size} ${WORK}/cut/orv.dat RESULT_VARIABLE cut)
if(NOT code EQUAL 0 OR NOT cut EQUAL 0)
  message(FATAL_ERROR "the archive could not be cut (${code}, ${cut})")
endif()
execute_process(COMMAND ${QVPLAY} --data ${WORK}/cut --frames 5 RESULT_VARIABLE code ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT err MATCHES "orv.dat is cut short: ${size} bytes, not a whole number of 512-byte blocks")
  message(FATAL_ERROR "the cut archive: qvplay exited with ${code}:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK}/cut)
