qv_add_test(engine_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wave_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/riffreader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audiomanager_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_engine qv_tools)
qv_add_test(engine_audio_nodevice_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio_nodevice_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_engine qv_tools)
