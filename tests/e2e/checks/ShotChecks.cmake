# Included by the checks whose screenshots e2e_screen_shots (SHOTS) judges: check_shots(FILTER)
# runs its tests of FILTER on the screenshots in WORK and fails the check with their report.
function(check_shots filter)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QV_SHOTS=${WORK} ${SHOTS} --gtest_filter=${filter}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the screenshots in ${WORK} do not show what they should:\n${out}\n${err}")
  endif()
endfunction()
