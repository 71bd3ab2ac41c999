# Named pipes in place of the files a game opens only late, or only when the player asks: the game
# goes on past each, the pipe named; none waits. Each run has a short time of its own, so that a run
# that waits on a pipe fails quickly.
include(${CMAKE_CURRENT_LIST_DIR}/PipeRuns.cmake)

# F12 with a named pipe where xdg-user-dirs keeps the pictures folder: the pipe is named, the
# screenshot lands in the player's folder (the world, which is writable) and shows the frame on the
# screen.
unset(ENV{XDG_PICTURES_DIR})
file(MAKE_DIRECTORY ${WORK}/config-home)
execute_process(COMMAND mkfifo ${WORK}/config-home/user-dirs.dirs)
execute_process(COMMAND ${QVPLAY} --data ${world} --frames 62 --input ${CMAKE_CURRENT_LIST_DIR}/../settings/shot.input
  --shot 59:${WORK}/title.png TIMEOUT 60 RESULT_VARIABLE code ERROR_VARIABLE err)
file(REMOVE ${WORK}/config-home/user-dirs.dirs)
file(GLOB shots ${world}/*.png)
list(LENGTH shots shotCount)
if(NOT code EQUAL 0 OR NOT shotCount EQUAL 1
   OR NOT err MATCHES "${WORK}/config-home/user-dirs.dirs: not a regular file \\(a named pipe\\), not read\n")
  message(FATAL_ERROR "F12: exit '${code}', ${shotCount} screenshots in the world (a pipe waited on?):\n${err}")
endif()
execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/pngcompare.py ${shots} ${WORK}/title.png RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "F12: the screenshot ${shots} is not the frame on the screen")
endif()
file(REMOVE ${shots})

# The sample year played by four computers to the end and back to the title (the play-through of
# qvplay_computer_ending.cmake, seed 7, whose pawns meet 24 map events): the map events' pack at
# the board's start, the sound of the new hairstyle, first loaded when the endings begin, and the
# credits video. The events are not met, the year goes on to its endings, the video is named and
# the title follows. F12 on the board, with user-dirs.dirs a regular file again, writes the
# screenshot into the pictures folder it names.
set(presses "")
foreach(frame RANGE 24 7999 24)
  math(EXPR up "${frame} + 1")
  string(APPEND presses "${frame} key 28 down\n${up} key 28 up\n")
  if(frame EQUAL 96)
    string(APPEND presses "100 key 88 down\n101 key 88 up\n")
  endif()
endforeach()
file(WRITE ${WORK}/presses.txt "${presses}")
file(WRITE ${WORK}/config-home/user-dirs.dirs "# written by hand\nXDG_PICTURES_DIR=\"$HOME/pics\"\n")
set(timeout 150)
run(year 0 Events1.dat sounds/Sound/5049.wav anm/namelist.bik -- ${QVPLAY} --data ${world} --seed 7 --step 0.125
  --frames 8000 --new-game cccc --until-request 3 --input ${WORK}/presses.txt --trace ${WORK}/year-trace.txt
  --shot 99:${WORK}/board.png)
file(READ ${WORK}/year-trace.txt trace)
if(trace MATCHES "\n[0-9]+ event ")
  message(FATAL_ERROR "year: a map event was met without its pack:\n${trace}")
endif()
# The pack is opened once for the board's whole list of events, so it is named once.
string(REGEX MATCHALL "Events1\\.dat: not a regular file" named "${err}")
list(LENGTH named namedCount)
if(NOT namedCount EQUAL 1)
  message(FATAL_ERROR "year: the map events' pack was named ${namedCount} times, not once")
endif()
if(NOT trace MATCHES "\n[1-9][0-9]* console \\./sounds/Sound/5049\\.wav: not a regular file")
  message(FATAL_ERROR "year: the hairstyle's sound was not first opened during the game:\n${trace}")
endif()
string(FIND "${trace}" " state 6\n" ending)
string(FIND "${trace}" " console anm/namelist.bik: not a regular file" video)
string(FIND "${trace}" " request 3\n" title REVERSE)
if(ending EQUAL -1 OR NOT video GREATER ending OR NOT title GREATER video)
  message(FATAL_ERROR "year: no ending with its video named, then the title:\n${trace}")
endif()
expect_err(year "C_VideoPlayer::Open\\(\\): anm/namelist.bik: not a regular file, not played")
file(GLOB shots ${WORK}/pics/Quorvane/*.png)
list(LENGTH shots shotCount)
if(NOT shotCount EQUAL 1)
  message(FATAL_ERROR "year: ${shotCount} screenshots in the pictures folder of user-dirs.dirs, not one:\n${err}")
endif()
execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/pngcompare.py ${shots} ${WORK}/board.png RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "year: the screenshot ${shots} is not the frame on the screen")
endif()
