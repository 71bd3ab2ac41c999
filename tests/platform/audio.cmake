qv_add_test(platform_audio_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/music_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/video_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_tools qv_platform)
# Its own program: it counts every allocation of the process.
qv_add_test(platform_mixer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mixer_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_tools qv_platform)
