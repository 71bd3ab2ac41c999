# qvplay's command line as a person uses it: --help, refused values, and screenshots that cannot be
# given or a save of the run that would not load fail the run (exit code 2) instead of passing
# silently.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)

function(expect_exit expected what)
  execute_process(COMMAND ${QVPLAY} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL ${expected})
    message(FATAL_ERROR "${what}: qvplay exited with ${code}, expected ${expected}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

expect_exit(0 "--help" --help)
if(NOT out MATCHES "^usage: qvplay --data DIR")
  message(FATAL_ERROR "--help does not print the usage on stdout:\n${out}")
endif()

# Values the run cannot use.
file(MAKE_DIRECTORY ${WORK}/folder)
file(WRITE ${WORK}/late.txt "2147483648 key 1 down\n")
foreach(bad "--frames;2147483648" "--frames;99999999999999999999" "--frames;-1" "--step;0" "--step;-0.5"
            "--step;inf" "--step;nan" "--step;1e999" "--shot;2147483648:x.png" "--input;folder"
            "--input;late.txt")
  expect_exit(2 "${bad}" --data world ${bad})
  if(NOT err MATCHES "qvplay: ")
    message(FATAL_ERROR "${bad}: refused without a reason:\n${err}")
  endif()
endforeach()

# A normal run writes its screenshot; a frame that never came, or a file that cannot be written,
# makes the run fail.
expect_exit(0 "a good shot" --data world --frames 3 --shot 3:${WORK}/good.png)
if(NOT EXISTS ${WORK}/good.png)
  message(FATAL_ERROR "the screenshot of frame 3 was not written")
endif()
expect_exit(2 "a shot after the last frame" --data world --frames 3 --shot 4:${WORK}/late.png)
if(NOT err MATCHES "nothing was presented in frame 4" OR EXISTS ${WORK}/late.png)
  message(FATAL_ERROR "a shot of a frame that never came is not reported:\n${err}")
endif()
expect_exit(2 "a shot into a missing folder" --data world --frames 3 --shot 3:${WORK}/none/x.png)
expect_exit(2 "a shot onto a folder" --data world --frames 3 --shot 3:${WORK}/folder)

# A slot written in the run (its time says so) that the loader would refuse fails the run; one that
# was there before the run is not the run's.
file(MAKE_DIRECTORY ${WORK}/world/Saves)
file(WRITE ${WORK}/world/Saves/Save0009.sav "not a save")
expect_exit(0 "a damaged slot from before the run" --data world --frames 3)
execute_process(COMMAND touch -d "+1 hour" ${WORK}/world/Saves/Save0009.sav)
expect_exit(2 "a damaged slot written in the run" --data world --frames 3)
if(NOT err MATCHES "the save Saves/Save0009.sav written in this run would not load: not a save file")
  message(FATAL_ERROR "the slot that would not load is not reported:\n${err}")
endif()
file(REMOVE ${WORK}/world/Saves/Save0009.sav)
