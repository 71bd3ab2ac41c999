if(TARGET qv-sampleworld)
  target_sources(qv-sampleworld PRIVATE ${CMAKE_SOURCE_DIR}/tools/sampleworld/SampleWorldMenus.cpp)
endif()
