# qvplay in an empty folder, ten frames, a trace file: the picture archive is not there, so start-up
# ends with the fatal report naming it and the folder (exit 1) before any picture is asked for, the
# folder gets no files but the trace, and the trace is written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${QVPLAY} --frames 10 --trace t.txt WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "qvplay exited with ${code}\n${out}\n${err}")
endif()
if(NOT err MATCHES "picture archive cannot be opened in ${WORK}: orv.hst and orv.dat are missing")
  message(FATAL_ERROR "the report does not name the archive and the folder:\n${err}")
endif()
if(err MATCHES "loadinganimation")
  message(FATAL_ERROR "a picture was asked for without an archive:\n${err}")
endif()
if(NOT EXISTS ${WORK}/t.txt)
  message(FATAL_ERROR "no trace file written")
endif()
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
if(NOT left STREQUAL "t.txt")
  message(FATAL_ERROR "files were left in the folder: ${left}")
endif()
