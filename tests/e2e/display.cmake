# The real program without a display: a clear fatal report, not a run without a window.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.WithoutADisplayStopsWithAReport
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:quorvane> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/no-display -P ${CMAKE_CURRENT_LIST_DIR}/checks/no_display.cmake)
  set_tests_properties(quorvane.WithoutADisplayStopsWithAReport PROPERTIES TIMEOUT 240)
endif()
