if(TARGET qv_packages)
  add_executable(qv-sampleworld
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/main.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/Pictures.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/ArtSheets.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/ArtSymbols.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleArt.cpp
    ${CMAKE_SOURCE_DIR}/tools/sampleworld/Text.cpp
  )
  target_include_directories(qv-sampleworld PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld)
  target_link_libraries(qv-sampleworld PRIVATE qv_tools)
endif()
