# Included by the checks that run on the sample world: WORK made empty, the sample world written
# into WORK/world by SAMPLEWORLD, or copied from the world a ctest run wrote once
# (QV_SAMPLEWORLD_ONCE: see sampleworld_once.sh).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(DEFINED ENV{QV_SAMPLEWORLD_ONCE} AND EXISTS "$ENV{QV_SAMPLEWORLD_ONCE}/sampleworld.stamp")
  execute_process(COMMAND cp -R $ENV{QV_SAMPLEWORLD_ONCE} ${WORK}/world RESULT_VARIABLE code ERROR_VARIABLE err)
else()
  # An empty folder is written with --update as scripts/run writes it: the world and its stamp.
  execute_process(COMMAND ${SAMPLEWORLD} --update ${WORK}/world RESULT_VARIABLE code ERROR_VARIABLE err)
  if(code EQUAL 0 AND (NOT EXISTS ${WORK}/world/sampleworld.stamp OR NOT EXISTS ${WORK}/world/item.dat))
    set(code "no stamp or no item.dat")
  endif()
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the sample world could not be made (${code})\n${err}")
endif()
