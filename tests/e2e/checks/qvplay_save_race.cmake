# Two games saving one slot at once (qvplay_save_race.sh), on a fresh sample world.
include(${CMAKE_CURRENT_LIST_DIR}/FreshSampleWorld.cmake)
set(ENV{HOME} ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data-home)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config-home)
execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/qvplay_save_race.sh ${QVPLAY} ${WORK}/world ${WORK}
  TIMEOUT 100 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the race: '${code}'\n${out}\n${err}")
endif()
message(STATUS "${out}")
