list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/MusicMpg123.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/VideoFfmpeg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FfmpegLib.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/MediaWriterFfmpeg.cpp
)
# The video decoder opens the media libraries itself when the first video is played.
list(APPEND QV_PLATFORM_LIBS ${CMAKE_DL_LIBS})
