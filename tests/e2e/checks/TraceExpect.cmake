# Included by the qvplay checks that read a trace: expect(NAME LINE...) fails unless each LINE
# ("FRAME kind text", a regular expression) is a whole line of the trace in `trace`.
function(expect name)
  foreach(line IN LISTS ARGN)
    if(NOT trace MATCHES "\n${line}\n")
      message(FATAL_ERROR "${name}: the trace has no line '${line}':\n${trace}")
    endif()
  endforeach()
endfunction()
