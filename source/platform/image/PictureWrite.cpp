#include "platform/PictureWrite.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace plat {

namespace {
bool Valid(const Image& image)
{
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

struct JpegError
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

bool Compress(jpeg_compress_struct& cinfo, JpegError& err, const Image& image, int quality,
              unsigned char** out, unsigned long* outSize, JSAMPLE* row)
{
    if (setjmp(err.jump)) return false;
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const Argb* src = &image.pixels[static_cast<size_t>(cinfo.next_scanline) * image.width];
        for (int x = 0; x < image.width; ++x) {
            row[x * 3] = static_cast<JSAMPLE>(src[x] >> 16);
            row[x * 3 + 1] = static_cast<JSAMPLE>(src[x] >> 8);
            row[x * 3 + 2] = static_cast<JSAMPLE>(src[x]);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}
} // namespace

std::vector<uint8_t> EncodePng(const Image& image)
{
    if (!Valid(image)) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    // Speed over size (the writers pack thousands of pictures); one pass into a buffer of the
    // largest size a PNG of this picture can have: asking for the size first would compress the
    // picture twice.
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), image.width * 4, nullptr))
        return {};
    out.resize(size);
    out.shrink_to_fit(); // the bound is far above what most pictures need
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality)
{
    if (!Valid(image)) return {};
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<JSAMPLE> row(static_cast<size_t>(image.width) * 3);
    const bool ok = Compress(cinfo, err, image, quality, &buffer, &size, row.data());
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out;
    if (ok && buffer) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace plat
