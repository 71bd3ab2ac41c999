# The real program under a virtual X display of another size than its screen, driven with xdotool:
# the pointer moved over the title's and the setup pages' buttons and tapped, Tab in a name field;
# on a wide screen, the pointer pushed onto the bar beside the town and pulled back.
if(TARGET quorvane AND TARGET qv-sampleworld)
  add_test(NAME quorvane.AnswersThePointerAndATapUnderXvfb
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_pointer.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-pointer 1280x1024)
  set_tests_properties(quorvane.AnswersThePointerAndATapUnderXvfb PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  add_test(NAME quorvane.LeavesTheEdgeAtOnceWhenPulledBackFromABarUnderXvfb
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/checks/xvfb_pointer.sh $<TARGET_FILE:quorvane>
      $<TARGET_FILE:qv-sampleworld> ${CMAKE_CURRENT_BINARY_DIR}/xvfb-edge 1920x1080 xvfb_edge.py
      $<TARGET_FILE:qvplay>)
  set_tests_properties(quorvane.LeavesTheEdgeAtOnceWhenPulledBackFromABarUnderXvfb
    PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
