// PNG through libpng's simplified interface: any colour type to 8-bit BGRA in memory, which on
// this little-endian machine is exactly our 32-bit ARGB.
#include "platform/image/Decoders.h"
#include "platform/sdl/RenderInternal.h"

#include <png.h>

namespace plat {

namespace image {
DecodeResult DecodePng(const uint8_t* data, size_t size)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
        return Failure(std::string("damaged PNG: ") + png.message);
    DecodeResult r;
    if (!CheckSize(png.width, png.height, r)) {
        png_image_free(&png);
        return r;
    }
    png.format = PNG_FORMAT_BGRA;
    r.image.width = static_cast<int>(png.width);
    r.image.height = static_cast<int>(png.height);
    r.image.pixels.assign(static_cast<size_t>(png.width) * png.height, 0);
    if (!png_image_finish_read(&png, nullptr, r.image.pixels.data(), static_cast<png_int_32>(png.width * 4),
                               nullptr)) {
        std::string why = png.message;
        png_image_free(&png);
        return Failure("damaged PNG: " + why);
    }
    r.ok = true;
    return r;
}
} // namespace image

bool WritePng(const std::string& path, const Image& image)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        sdl::SetRenderError("WritePng: the image has no pixels");
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width * 4, nullptr)) {
        sdl::SetRenderError("WritePng: could not write " + path + ": " + png.message);
        return false;
    }
    return true;
}

} // namespace plat
