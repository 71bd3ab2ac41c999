// PNG through libpng's own reader (after the plain road of PngPlainDecode.cpp, which takes the
// game's own layout faster), its transformations set so that any colour type, bit depth and
// interlacing comes out as 8-bit BGRA rows, which on this little-endian machine are exactly our
// 32-bit ARGB, read straight into the picture. Gamma is not applied: the game's pictures show the
// values they store, as those of every other format do. libpng reports errors by a jump back to
// the function that set it up, which holds only plain data.
#include "platform/image/Decoders.h"
#include "platform/sdl/RenderInternal.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace plat {

namespace image {

namespace {

struct PngInput
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    char message[128] = {};
};

void ReadFromMemory(png_structp png, png_bytep out, size_t n)
{
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (n > in->size - in->at) png_error(png, "the data ends early");
    std::memcpy(out, in->data + in->at, n);
    in->at += n;
}

void OnPngError(png_structp png, png_const_charp message)
{
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::strncpy(in->message, message, sizeof in->message - 1);
    std::longjmp(png_jmpbuf(png), 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

bool ReadPngHeader(png_structp png, png_infop info, PngInput& in, png_uint_32& width, png_uint_32& height)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &in, ReadFromMemory);
    // Sizes are judged by CheckSize, which names them; libpng's own limit is far above it.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    return true;
}

// Reads every row into `rows` (width x 4 bytes each) and the chunks after the image.
bool ReadPngRows(png_structp png, png_infop info, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png))) return false;
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (keyed) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png); // to the nearest 8-bit value
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !keyed) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{png_get_image_width(png, info)} * 4)
        png_error(png, "unexpected row size after conversion");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Deflate makes at most about 1032 bytes of one: image data too short for the rows its header
// claims is damaged, and is refused before a buffer of the claimed size is made. Empty when the
// data could hold them, or when the chunks are too damaged to tell (the decoders say why).
std::string TooShortForItsSize(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height)
{
    if (size < 33 || BigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return {};
    width = BigEndian32(data + 16);
    height = BigEndian32(data + 20);
    const unsigned depth = data[24], colour = data[25];
    const unsigned channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    uint64_t compressed = 0;
    for (size_t at = 8; size - at >= 12;) {
        const uint32_t length = BigEndian32(data + at);
        if (length > size - at - 12) return {};
        if (std::memcmp(data + at + 4, "IDAT", 4) == 0) compressed += length;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + size_t{length};
    }
    // The rows as stored, each with its filter byte (an interlaced picture stores more).
    const uint64_t rowBytes = (uint64_t{width} * channels * depth + 7) / 8;
    const uint64_t stored = uint64_t{height} * (rowBytes + 1);
    if (compressed * 1032 + 1024 >= stored) return {};
    return "damaged PNG: " + std::to_string(compressed) + " bytes of image data cannot hold " +
           std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

DecodeResult DecodePng(const uint8_t* data, size_t size)
{
    uint32_t width = 0, height = 0;
    if (const std::string why = TooShortForItsSize(data, size, width, height); !why.empty())
        return Failure(why, width, height);
    if (std::optional<DecodeResult> plain = DecodePlainPng(data, size)) return std::move(*plain);
    return DecodePngWithLibpng(data, size);
}

DecodeResult DecodePngWithLibpng(const uint8_t* data, size_t size)
{
    PngInput in{data, size};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, OnPngError, IgnorePngWarning);
    if (!png) return Failure("cannot read PNG: out of memory");
    png_infop info = png_create_info_struct(png);
    DecodeResult r;
    png_uint_32 width = 0, height = 0;
    if (!info || !ReadPngHeader(png, info, in, width, height)) {
        r = Failure(std::string("damaged PNG: ") + in.message);
    } else if (CheckSize(width, height, r)) {
        r.image.width = static_cast<int>(width);
        r.image.height = static_cast<int>(height);
        r.image.pixels.resize(size_t{width} * height);
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(r.image.pixels.data() + size_t{y} * width);
        if (ReadPngRows(png, info, rows.data()))
            r.ok = true;
        else
            r = Failure(std::string("damaged PNG: ") + in.message, width, height);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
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
