# The real program's command line as a person meets it, without a display (the message boxes go
# to stderr): an unknown option is named in one message and exits 2, --help lists every option,
# and started in a folder holding no data, without --data and with no installed sample world, one
# box names each folder looked in and what it lacks and says how to name a folder (exit 1); the
# folder is left empty. An archive that is there but damaged is a fault of the data: its report
# names the folder and no source file or line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/home)
set(env env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data
  XDG_CONFIG_HOME=${WORK}/home/config XDG_CACHE_HOME=${WORK}/home/cache XDG_PICTURES_DIR=${WORK}/home/pictures
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)

function(game expected)
  execute_process(COMMAND ${env} ${GAME} ${ARGN} WORKING_DIRECTORY ${WORK}/empty RESULT_VARIABLE code
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL ${expected})
    message(FATAL_ERROR "quorvane ${ARGN}: exited with ${code}, expected ${expected}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

game(2 --window --bogus)
if(NOT err MATCHES "unknown option --bogus" OR NOT err MATCHES "--help lists the options")
  message(FATAL_ERROR "--bogus is not named:\n${err}")
endif()
game(2 --data)
if(NOT err MATCHES "--data needs a folder")
  message(FATAL_ERROR "--data without its folder is not named:\n${err}")
endif()

game(0 --help)
foreach(option "--data DIR" "--save-dir DIR" "--window" "--fullscreen" "-h, --help" "--version")
  if(NOT out MATCHES "\n  ${option} ")
    message(FATAL_ERROR "--help does not list ${option}:\n${out}")
  endif()
endforeach()

game(1)
string(REPLACE "+" "[+]" folder "${WORK}/empty")
if(NOT err MATCHES "The working folder: the picture archive cannot be opened in ${folder}: orv.hst and orv.dat are missing"
   OR NOT err MATCHES "with --data DIR")
  message(FATAL_ERROR "no data: the box does not name the working folder and what it lacks:\n${err}")
endif()
file(GLOB left ${WORK}/empty/*)
if(left)
  message(FATAL_ERROR "the folder without data was written to: ${left}")
endif()
game(1 --data ${WORK}/home)
if(NOT err MATCHES "The folder named by --data: [^\n]*${WORK}/home: orv.hst and orv.dat are missing")
  message(FATAL_ERROR "--data without data: the box does not name the folder:\n${err}")
endif()
file(WRITE ${WORK}/damaged/orv.hst "not an archive")
file(WRITE ${WORK}/damaged/orv.dat "")
game(1 --data ${WORK}/damaged)
if(NOT err MATCHES "the picture archive cannot be opened in ${WORK}/damaged: orv.hst and orv.dat are damaged"
   OR err MATCHES "[.]cpp" OR err MATCHES "\nLine [0-9]")
  message(FATAL_ERROR "a damaged archive: not reported as the data's fault:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
