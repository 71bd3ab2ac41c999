# cmake -DQVPLAY=... -DWORLD=... -DINPUTS=... -DOUT=... -P QvScreenshots.cmake: the metainfo's
# screenshots, taken from the game itself on the sample world through qvplay: the title
# (OUT/title.png) and the first turn on the town board (OUT/board.png). The player's files of the
# runs go to a scratch folder of their own, removed afterwards, so the world stays as written.
set(scratch ${OUT}/scratch)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/home)
foreach(var HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_PICTURES_DIR)
  set(ENV{${var}} ${scratch}/home)
endforeach()
set(ENV{SDL_AUDIODRIVER} dummy)
function(take name)
  execute_process(COMMAND ${QVPLAY} --data ${WORLD} --save-dir ${scratch}/saves --seed 1
      --input ${INPUTS}/${name}.input ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT EXISTS ${OUT}/${name}.png)
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR "the ${name} screenshot was not taken (qvplay exited with ${code}):\n${out}\n${err}")
  endif()
endfunction()
take(title --frames 21 --shot 20:${OUT}/title.png)
take(board --new-game hc --step 0.05 --frames ${BOARD_FRAME} --shot ${BOARD_FRAME}:${OUT}/board.png)
file(REMOVE_RECURSE ${scratch})
