# Included by the qvplay checks that read a trace: expect(NAME LINE...) fails unless each LINE
# ("FRAME kind text", a regular expression) is a whole line of the trace in `trace`.
function(expect name)
  foreach(line IN LISTS ARGN)
    if(NOT trace MATCHES "\n${line}\n")
      message(FATAL_ERROR "${name}: the trace has no line '${line}':\n${trace}")
    endif()
  endforeach()
endfunction()

# run_traced(NAME COMMAND...) runs COMMAND on the private world with a trace of its own, fails unless
# it exits with 0, and leaves the trace in `trace` and its stderr in `err`.
function(run_traced name)
  execute_process(COMMAND ${ARGN} --data ${WORK}/world --trace ${WORK}/${name}-trace.txt
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qvplay exited with ${code}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}-trace.txt trace)
  set(trace "${trace}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()
