# The picture decoders, the template file (its parser, and the registry loading it from its file)
# and the frame grid of picture names, each seeded with files and names of the project's writers.
add_executable(qv_render_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/render_seeds.cpp)
target_link_libraries(qv_render_fuzz_seeds PRIVATE qv_tools)

foreach(kind png jpeg tga bmp)
  string(SUBSTRING ${kind} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${kind} 1 -1 rest)
  qv_add_fuzz(${kind} SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_fuzz.cpp LIBS qv_platform
    DEFINES QV_DECODER=plat::image::Decode${first}${rest})
  qv_fuzz_seeds(${kind} qv_render_fuzz_seeds ARGS ${kind})
endforeach()
# The PNG reader's plain road against libpng, on files made of the input's rows.
qv_add_fuzz(png_roads SOURCES ${CMAKE_CURRENT_LIST_DIR}/png_roads_fuzz.cpp LIBS qv_platform)
qv_fuzz_seeds(png_roads qv_render_fuzz_seeds ARGS png_roads)
qv_add_fuzz(template SOURCES ${CMAKE_CURRENT_LIST_DIR}/template_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(template qv_render_fuzz_seeds ARGS template)
qv_add_fuzz(template_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/template_load_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(template_load qv_render_fuzz_seeds ARGS template)
qv_add_fuzz(sprite_grid SOURCES ${CMAKE_CURRENT_LIST_DIR}/sprite_grid_fuzz.cpp LIBS qv_game)
qv_fuzz_seeds(sprite_grid qv_render_fuzz_seeds ARGS sprite_grid)
