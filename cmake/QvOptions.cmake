# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra)
# A program depends only on the shared libraries it calls: the game itself does not call the media
# libraries that the tools' writers need (its video decoder opens them when a video is played), and
# every library the dynamic loader has to map and relocate lengthens the start-up.
add_link_options(LINKER:--as-needed)
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QV_FUZZ)
  # Every library is built with coverage for the fuzzer; the targets add -fsanitize=fuzzer themselves.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
