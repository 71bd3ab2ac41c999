// The two roads of the PNG reader on the same file: a well-formed PNG (every checksum right) whose
// rows are the input, filter bytes and all. The plain road must give what libpng gives, and decline
// exactly the files libpng refuses (rows of a filter PNG does not have).
//   input: width - 1, height - 1 (each taken modulo 64), alpha (its low bit), then the rows'
//   bytes, repeated as far as the picture needs them.
#include "platform/PictureWrite.h"
#include "platform/image/Decoders.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const int width = data[0] % 64 + 1, height = data[1] % 64 + 1;
    const bool alpha = data[2] & 1;
    std::vector<uint8_t> rows(size_t(height) * (1 + size_t(width) * (alpha ? 4 : 3)));
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = data[3 + i % (size - 3)];
    const std::vector<uint8_t> png = plat::EncodePngRows(width, height, alpha, rows);
    if (png.empty()) __builtin_trap();
    const auto plain = plat::image::DecodePlainPng(png.data(), png.size());
    const plat::DecodeResult libpng = plat::image::DecodePngWithLibpng(png.data(), png.size());
    if (plain.has_value() != libpng.ok) __builtin_trap();
    if (plain && (!plain->ok || plain->image.pixels != libpng.image.pixels)) __builtin_trap();
    return 0;
}
