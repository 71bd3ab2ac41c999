qv_add_test(e2e_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/videos_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_game qv_tools)

add_test(NAME qvplay.StartUpVideos
  COMMAND ${CMAKE_COMMAND} -DQVPLAY=$<TARGET_FILE:qvplay> -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qvplay-videos -P ${CMAKE_CURRENT_LIST_DIR}/checks/qvplay_videos.cmake)
set_tests_properties(qvplay.StartUpVideos PROPERTIES TIMEOUT 300)
