#pragma once
// Decoding pictures from bytes in memory into ARGB, and the colour key.
#include "platform/Render.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Either a decoded picture or the reason it could not be decoded.
struct DecodeResult
{
    bool ok = false;
    std::string reason; // set when !ok: what is wrong with the bytes
    Image image;
    // When !ok but the header was read and its size is one we decode: that size (else 0).
    int statedWidth = 0;
    int statedHeight = 0;
};

// Picks the format by content: PNG and JPEG by their signatures, BMP by "BM", otherwise TGA
// (uncompressed or run-length, 24 or 32 bit, either origin). Never reads outside [data, data+size),
// refuses pictures larger than 4096 a side or 16 M pixels and pictures whose data ends early (a
// JPEG cut before its last scan line included). The image has the picture's own size; formats
// without alpha give opaque pixels.
DecodeResult DecodePicture(const uint8_t* data, size_t size);

// Every pixel equal to `key` becomes 0x00000000. A key of 0 means none and changes nothing.
void ApplyColorKey(Image& image, Argb key);

} // namespace plat
