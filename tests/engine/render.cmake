if(TARGET qv_packages)
  qv_add_test(engine_render_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/render_world.cpp
      ${CMAKE_CURRENT_LIST_DIR}/sprite_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/template_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/transform2d_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/view_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/headless.cpp
    LIBS qv_engine qv_tools)
endif()
