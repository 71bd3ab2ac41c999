qv_add_test(e2e_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/videos_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_game qv_tools)

qv_add_qvplay_check(qvplay.StartUpVideos SCRIPT qvplay_videos.cmake WORK qvplay-videos
  DEFINES -DSAMPLEWORLD=$<TARGET_FILE:qv-sampleworld>
  TIMEOUT 300)
