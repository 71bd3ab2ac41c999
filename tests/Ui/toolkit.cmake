qv_add_test(ui_toolkit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/overlays_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screenkeyboard_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
  LIBS qv_ui)

# The toolkit over the real engine classes, on the sample world's pictures and templates.
if(TARGET qv_packages)
  qv_add_test(ui_toolkit_engine_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/engine_backend_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/showcase_shot_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/ToolkitShowcase.cpp
      ${CMAKE_SOURCE_DIR}/tools/sampleworld/Pictures.cpp
      ${CMAKE_SOURCE_DIR}/tools/sampleworld/ArtSheets.cpp
      ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleArt.cpp
      ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldToolkit.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_ui qv_tools)
  target_include_directories(ui_toolkit_engine_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_compile_definitions(ui_toolkit_engine_tests PRIVATE QV_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
endif()
