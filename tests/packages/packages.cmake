set(QV_PACKWRITER_SOURCES
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/RecordDbWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/ScriptPackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/SimplePackWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/packwriters/PcxWriter.cpp
)
# The readers and the writers only: these tests link nothing but the C++ library.
qv_add_test(packages_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/iio_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nameindex_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recorddb_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/archive_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/packs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/damaged_test.cpp
    ${QV_PACKWRITER_SOURCES}
  LIBS qv_packages)
