# qvplay with the toolkit showcase as its first state (a test build only; the game never lists it).
add_executable(qvplay-toolkit ${CMAKE_CURRENT_LIST_DIR}/qvplay.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolkitShowcaseStates.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/ToolkitShowcase.cpp)
target_include_directories(qvplay-toolkit PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qvplay-toolkit PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)
