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
    ${CMAKE_CURRENT_LIST_DIR}/openfile_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anycase_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replacefile_test.cpp
    ${QV_PACKWRITER_SOURCES}
  LIBS qv_packages)

qv_add_test(packages_tools_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/orvtools_test.cpp ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp
  LIBS qv_packages)
target_compile_definitions(packages_tools_tests PRIVATE QV_ORVPACK="$<TARGET_FILE:orvpack>"
  QV_ORVLS="$<TARGET_FILE:orvls>" QV_ORVCAT="$<TARGET_FILE:orvcat>")
add_dependencies(packages_tools_tests orvpack orvls orvcat)
