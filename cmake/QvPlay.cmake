# qvplay, the headless driver of the real game: the tests drive the game through it, and the build
# takes the metainfo's screenshots with it (cmake/QvInstall.cmake), so it is built with or without
# the tests. The driver's own pieces, shared by qvplay and its test builds: the input script and
# the new game.
set(_qv_driver ${CMAKE_SOURCE_DIR}/tests/e2e)
add_library(qv_qvplay_input STATIC ${_qv_driver}/InputScript.cpp ${_qv_driver}/NewGame.cpp)
target_link_libraries(qv_qvplay_input PUBLIC qv_game)
add_library(qv_qvplay_summary STATIC ${_qv_driver}/WorldSummary.cpp)
target_include_directories(qv_qvplay_summary PUBLIC ${_qv_driver})
target_link_libraries(qv_qvplay_summary PUBLIC qv_game)
add_executable(qvplay ${_qv_driver}/qvplay.cpp)
target_link_libraries(qvplay PRIVATE qv_qvplay_input qv_qvplay_summary qv_game)
