# Included by the checks that run on the sample world: WORK made empty, the sample world written
# into WORK/world by SAMPLEWORLD.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SAMPLEWORLD} ${WORK}/world RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "qv-sampleworld exited with ${code}\n${err}")
endif()
