# A named pipe in place of each kind of file the game opens, on the sample world: at start-up and in
# a game that reaches each use, the game goes on past it (or, for the picture archive it cannot
# start without, stops at once naming it), the pipe named on stderr; none waits. Several pipes share
# a run when one run reaches them all.
# The map events' pack, a sound and a video met late in a game, and the pictures folder's
# settings: qvplay_pipes_played.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/PipeRuns.cmake)

# Start-up and the start-up videos: the lock of the record database, the templates, a record file,
# the scripts' pack, the settings file, a video, the hit maps' pack and a sound.
run(start-up 0 orv.lock data/template/template.bin item.dat Flags.dat Tevrin.ini anm/ovralogo.bik
  chkhit.dat sounds/Sound/8001.wav -- ${QVPLAY} --data ${world} --frames 100)
expect_err(start-up "C_VideoPlayer::Open\\(\\): anm/ovralogo.bik: not a regular file, not played")
# Without the picture archive nothing can be shown: start-up stops at once and names the file.
foreach(part hst dat)
  run(archive-${part} 1 orv.${part} -- ${QVPLAY} --data ${world} --frames 5)
  expect_err(archive-${part} "orv.${part} is not a regular file")
endforeach()
# The board: the map, a computer's profile and the board's music (music then off for the run, named
# with what happened).
run(board 0 data/MapInfo/MapInfo.bin data/ai/AI_1.bin sounds/Music/1011.mp3 --
  ${QVPLAY} --data ${world} --seed 1 --new-game cc --frames 300)
expect_err(board "C_Sound\\(\\): ./sounds/Music/1011.mp3: not a regular file, disabling music")
# The quiz's question file, when the quiz starts.
run(quiz 0 data/g4/G_4_025.bin -- ${CMAKE_COMMAND} -E env QV_MINIGAME=4 ${QVPLAY_MINIGAMES} --data ${world}
  --frames 120 --trace ${WORK}/quiz-trace.txt)
expect_err(quiz "quizfile::Load\\(\\): cannot open data/g4/G_4_025.bin: not a regular file")
file(READ ${WORK}/quiz-trace.txt trace)
if(NOT trace MATCHES "\n[0-9]+ result 4 0\n")
  message(FATAL_ERROR "quiz: no result 0 in:\n${trace}")
endif()
# A save: a pipe at the name saves were once written through first is passed by, and the save lands
# in its slot; a pipe in a slot is a save that cannot be loaded.
file(MAKE_DIRECTORY ${world}/Saves)
execute_process(COMMAND mkfifo ${world}/Saves/Save0001.sav.tmp ${world}/Saves/Save0002.sav)
execute_process(COMMAND ${QVPLAY} --data ${world} --seed 1 --new-game cc --frames 150
  --save ${world}/Saves/Save0001.sav --trace ${WORK}/save-trace.txt TIMEOUT 240
  RESULT_VARIABLE code ERROR_VARIABLE err)
file(READ ${WORK}/save-trace.txt trace)
if(NOT code EQUAL 0 OR NOT trace MATCHES "\n150 save [^\n]*/Saves/Save0001.sav ok\n")
  message(FATAL_ERROR "save: exit '${code}', trace:\n${trace}\n${err}")
endif()
execute_process(COMMAND ${QVPLAY} --data ${world} --load ${world}/Saves/Save0002.sav --frames 5
  --trace ${WORK}/load-trace.txt TIMEOUT 240 RESULT_VARIABLE code ERROR_VARIABLE err)
file(READ ${WORK}/load-trace.txt trace)
if(NOT code EQUAL 0 OR NOT trace MATCHES "load [^\n]*/Saves/Save0002.sav failed\n"
   OR NOT err MATCHES "Save0002.sav: not a regular file \\(a named pipe\\), not read")
  message(FATAL_ERROR "load: exit '${code}', trace:\n${trace}\n${err}")
endif()
