list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/SoftRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RowSpans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/FrameLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PictureDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PngCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/JpegDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/TgaDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/BmpDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PictureWrite.cpp
)
