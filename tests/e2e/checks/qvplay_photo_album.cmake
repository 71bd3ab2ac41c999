# The photo album through the game, on the sample world: the lost ending (lost.input) stores its
# photo, entry 0 of the album. A link at photo.dat and one at photo.dat.tmp are not written
# through: what they point to stays as it was, and photo.dat becomes the album itself. When
# photo.dat cannot be written (a folder stands there; the player's folder is read-only) the player
# hears the refusal and gets the message box, which holds the scene until its OK, and the game goes
# on with the ending. WORK is removed at the end, whatever the outcome.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TraceExpect.cmake)
set(world ${WORK}/world)
set(ENV{HOME} ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data-home)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config-home)
set(as "")

function(fail text)
  execute_process(COMMAND chmod -R u+w ${WORK})
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "${text}")
endfunction()

function(zeros path)
  execute_process(COMMAND truncate -s 192 ${path} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    fail("cannot make ${path}")
  endif()
endfunction()

# play(NAME [ARGS...]): the lost ending with ARGS, the box's OK clicked at frame 250, run through
# the command in `as` when there is one; leaves the trace in `trace` and stderr in `err`.
file(READ ${INPUTS}/lost.input lost)
file(WRITE ${WORK}/lost-ok.input "${lost}249 mouse 462 380\n250 button 0 down\n251 button 0 up\n")
function(play name)
  execute_process(COMMAND ${as} ${QVPLAY} --data ${world} --seed 1 --new-game hc --step 0.125
    --frames 300 --input ${WORK}/lost-ok.input --trace ${WORK}/${name}-trace.txt ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    fail("${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}-trace.txt trace)
  if(NOT trace MATCHES "\n205 script 3655\n")
    fail("${name}: the lost ending did not run:\n${trace}")
  endif()
  set(trace "${trace}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# told(NAME): the note naming what was lost, the refusal sound with it, and the box holding the
# ending until its OK (the ending's next script, 22 frames after the photo when nothing holds it,
# comes only after the OK at frame 250).
function(told name)
  if(NOT trace MATCHES "\n([0-9]+) console photo.dat: [^\n]*photo 0 not recorded\n")
    fail("${name}: no note of the photo not recorded:\n${trace}")
  endif()
  if(NOT trace MATCHES "\n${CMAKE_MATCH_1} sound 8005.wav\n")
    fail("${name}: the player was not told the album could not be saved:\n${trace}")
  endif()
  if(NOT trace MATCHES "\n([0-9]+) script 1900\n" OR CMAKE_MATCH_1 LESS 250)
    fail("${name}: the ending did not wait for the box's OK, or did not go on after it:\n${trace}")
  endif()
endfunction()

# Links at the album's name and at the name a writer of the album might take for its own file.
zeros(${WORK}/album-target)
file(WRITE ${WORK}/spare-target "kept\n")
file(REMOVE ${world}/photo.dat)
file(CREATE_LINK ${WORK}/album-target ${world}/photo.dat SYMBOLIC)
file(CREATE_LINK ${WORK}/spare-target ${world}/photo.dat.tmp SYMBOLIC)
play(links)
if(trace MATCHES "\n[0-9]+ sound 8005.wav\n")
  fail("links: the album was refused:\n${trace}")
endif()
file(READ ${WORK}/album-target target HEX)
file(READ ${WORK}/spare-target spare)
if(NOT target MATCHES "^0+$" OR NOT spare STREQUAL "kept\n")
  fail("links: the album was written through a link: '${target}' '${spare}'")
endif()
file(READ ${world}/photo.dat album HEX)
if(IS_SYMLINK ${world}/photo.dat OR NOT album MATCHES "^ffffffff0+$")
  fail("links: photo.dat is not the album with entry 0 alone:\n${album}")
endif()
file(REMOVE ${world}/photo.dat ${world}/photo.dat.tmp)

# A folder at the album's name.
file(MAKE_DIRECTORY ${world}/photo.dat)
play(folder)
told(folder)
if(NOT IS_DIRECTORY ${world}/photo.dat)
  fail("folder: the folder at photo.dat is gone")
endif()
file(REMOVE_RECURSE ${world}/photo.dat)

# A player's folder of its own that cannot be written. Root writes in any folder unless it gives up
# the right to pass over a folder's permissions.
set(player ${WORK}/player)
file(MAKE_DIRECTORY ${player})
execute_process(COMMAND chmod 555 ${player})
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  set(as setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner --)
endif()
play(read-only --save-dir ${player})
told(read-only)
if(EXISTS ${player}/photo.dat)
  fail("read-only: photo.dat was written in a folder that cannot be written")
endif()

execute_process(COMMAND chmod -R u+w ${WORK})
file(REMOVE_RECURSE ${WORK})
