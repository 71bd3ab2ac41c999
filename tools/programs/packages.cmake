foreach(tool orvpack orvls orvcat)
  add_executable(${tool} ${CMAKE_CURRENT_LIST_DIR}/${tool}.cpp)
  target_link_libraries(${tool} PRIVATE qv_packages)
endforeach()
