list(APPEND QV_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/SoftRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RowSpans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/FrameLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/FrameScaler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/ScaleRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/FrameDamage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PictureDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PngCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PngPlainDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/JpegDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/TgaDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/BmpDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/PictureWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cpp
)
# The PNG reader's plain road inflates with libdeflate.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
list(APPEND QV_PLATFORM_LIBS PkgConfig::DEFLATE)
