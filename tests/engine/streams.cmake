# The streams are compiled in directly: they need nothing of the engine or the platform, only the
# door of packages/ through which every file is opened.
qv_add_test(engine_streams_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/streams_test.cpp
    ${QV_STREAM_SOURCES}
    ${CMAKE_SOURCE_DIR}/source/engine/WholeFile.cpp
    ${CMAKE_SOURCE_DIR}/source/packages/ReplaceFile.cpp
    ${CMAKE_SOURCE_DIR}/source/packages/OpenFile.cpp
    ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp)
target_include_directories(engine_streams_tests PRIVATE ${CMAKE_SOURCE_DIR}/source)
