/*
 * Decodes a whole PNG through libpng, or isolates the inflating: the IDAT bytes are gathered
 * first, then unpacked by zlib or libdeflate. The computed size travels with the stream and sets
 * the output buffer, and both inflaters succeed only when exactly that many bytes come out.
 */
#include "baseline/PictureBaseline.h"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <cstring>

namespace baseline {

bool DecodePngSimplified(const uint8_t* data, size_t size, std::vector<uint32_t>& pixels)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    // Must be set between the two calls: the first fills in width and height, the second converts
    // to this format.
    png.format = PNG_FORMAT_BGRA;
    pixels.assign(static_cast<size_t>(png.width) * png.height, 0);
    const bool ok = png_image_finish_read(&png, nullptr, pixels.data(),
                                          static_cast<png_int_32>(png.width * 4), nullptr) != 0;
    png_image_free(&png);
    return ok;
}

namespace {
uint32_t BigEndian(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
} // namespace

PngImageData ExtractPngImageData(const uint8_t* data, size_t size)
{
    PngImageData image;
    if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0) return image;
    const uint32_t width = BigEndian(data + 16), height = BigEndian(data + 20);
    const int depth = data[24], colour = data[25];
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    if (data[28] != 0) return image; // interlaced: not among the measured pictures
    // Each row is a filter byte plus its pixels rounded up to whole bytes: 10 one-bit pixels give
    // 1 + 17 / 8 = 3.
    image.inflatedSize = height * (1 + (size_t{width} * channels * depth + 7) / 8);
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = BigEndian(data + at);
        // The loop condition keeps this subtraction from going below zero, and a huge length
        // cannot wrap it as a sum could.
        if (length > size - at - 12) break;
        if (std::memcmp(data + at + 4, "IDAT", 4) == 0)
            image.stream.insert(image.stream.end(), data + at + 8, data + at + 8 + length);
        at += 12 + size_t{length};
    }
    return image;
}

bool InflateWithZlib(const PngImageData& image, std::vector<uint8_t>& out)
{
    out.resize(image.inflatedSize);
    uLongf outSize = static_cast<uLongf>(out.size());
    return uncompress(out.data(), &outSize, image.stream.data(), static_cast<uLong>(image.stream.size())) ==
               Z_OK &&
           outSize == out.size();
}

bool InflateWithLibdeflate(const PngImageData& image, std::vector<uint8_t>& out)
{
    // One decompressor serves every call, so calls must not overlap across threads.
    static libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    out.resize(image.inflatedSize);
    // With a null actual size, libdeflate reports output shorter than the buffer as an error.
    return libdeflate_zlib_decompress(decompressor, image.stream.data(), image.stream.size(), out.data(),
                                      out.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

} // namespace baseline
