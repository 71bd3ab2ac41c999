# A bad input script is refused with exit code 2 and the file and line named.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/in.txt "# comment\n3 char 27\n4 frob 1\n")
execute_process(COMMAND ${QVPLAY} --frames 5 --input in.txt WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "qvplay exited with ${code}, expected 2\n${err}")
endif()
if(NOT err MATCHES "in.txt:3: unknown event 'frob'")
  message(FATAL_ERROR "the reason does not name the line:\n${err}")
endif()
