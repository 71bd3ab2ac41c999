# The port's words in the game, whatever the locale: a save that fails (a plain file stands where
# the saves folder goes) under LANG=zh_TW.UTF-8 and under LANG=C.UTF-8; each run's screenshot of
# the message box is judged by SHOTS (words_shot_test.cpp) against the words the font drawer draws.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ShotChecks.cmake)
file(REMOVE_RECURSE ${WORK}/world/Saves)
file(WRITE ${WORK}/world/Saves "")
foreach(lang zh_TW C)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
      LANG=${lang}.UTF-8 LOCPATH=${LOCPATH} HOME=${WORK} XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config
      XDG_CACHE_HOME=${WORK}/cache
      ${QVPLAY} --data ${WORK}/world --seed 1 --new-game hc --step 0.05 --frames 407 --input ${INPUTS}/save.input
      --trace ${WORK}/${lang}-trace.txt --shot 406:${WORK}/${lang}-box.png
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${lang}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${lang}-trace.txt trace)
  if(NOT trace MATCHES "401 save ./Saves/Save0003.sav failed")
    message(FATAL_ERROR "${lang}: the save did not fail:\n${trace}")
  endif()
endforeach()
check_shots("WordsShot.*")
file(REMOVE_RECURSE ${WORK})
