// The two roads of the PNG reader on the same file: a PNG whose rows, and what it holds besides them,
// are the input. The plain road must give a picture only when libpng gives the same one; on a file of
// the rows alone, with every checksum right and the whole zlib window, it must also decline exactly
// the files libpng refuses (rows of a filter PNG does not have).
//   input: width - 1, height - 1 (each taken modulo 64); flags: alpha (bit 0), one more chunk
//   (bit 1) after the image data instead of before it (bit 2), the zlib header's window 15 - n bits
//   (n in bits 3 to 5); with the chunk, its four type bytes, its length and as many body bytes;
//   then the rows' bytes, repeated as far as the picture needs them.
#include "platform/PictureWrite.h"
#include "platform/image/Decoders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const int width = data[0] % 64 + 1, height = data[1] % 64 + 1;
    const uint8_t flags = data[2];
    const bool alpha = flags & 1;
    plat::PngExtras extras;
    extras.windowBits = 15 - (flags >> 3 & 7);
    size_t at = 3;
    if (flags & 2) {
        if (size < at + 6) return 0;
        plat::PngExtras::Chunk chunk;
        std::copy(data + at, data + at + 4, chunk.type.begin());
        const size_t length = std::min<size_t>(data[at + 4], size - at - 6);
        at += 5;
        chunk.body.assign(data + at, data + at + length);
        chunk.afterData = flags & 4;
        at += length;
        extras.chunks.push_back(std::move(chunk));
    }
    std::vector<uint8_t> rows(size_t(height) * (1 + size_t(width) * (alpha ? 4 : 3)));
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = data[at + i % (size - at)];
    const std::vector<uint8_t> png = plat::EncodePngRows(width, height, alpha, rows, extras);
    if (png.empty()) __builtin_trap();
    const auto plain = plat::image::DecodePlainPng(png.data(), png.size());
    const plat::DecodeResult libpng = plat::image::DecodePngWithLibpng(png.data(), png.size());
    if (plain && (!plain->ok || !libpng.ok || plain->image.pixels != libpng.image.pixels)) __builtin_trap();
    if (extras.chunks.empty() && extras.windowBits == 15 && plain.has_value() != libpng.ok) __builtin_trap();
    return 0;
}
