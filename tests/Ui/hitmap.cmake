qv_add_test(ui_hitmap_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/hitmap_test.cpp ${CMAKE_SOURCE_DIR}/source/Ui/HitMap.cpp
    ${CMAKE_SOURCE_DIR}/tools/packwriters/ByteWriter.cpp ${CMAKE_SOURCE_DIR}/tools/packwriters/PcxWriter.cpp
    ${CMAKE_SOURCE_DIR}/tools/packwriters/SimplePackWriter.cpp
  LIBS qv_packages)
