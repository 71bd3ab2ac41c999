# qvplay in an empty folder, ten frames, a trace file: the loading picture is not in any archive,
# so start-up ends with the fatal report naming it (exit 1), and the trace is written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${QVPLAY} --frames 10 --trace t.txt WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "qvplay exited with ${code}\n${out}\n${err}")
endif()
if(NOT err MATCHES "loadinganimation-12-2-6.tga")
  message(FATAL_ERROR "the report does not name the loading picture:\n${err}")
endif()
if(NOT EXISTS ${WORK}/t.txt)
  message(FATAL_ERROR "no trace file written")
endif()
