#pragma once
// What the PNG decoder is measured against: the decoder it replaced (libpng's simplified reader,
// which turns every PNG into 8-bit BGRA itself) and the inflating that any PNG reader over zlib,
// or over libdeflate, must do.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace baseline {

// libpng's simplified reader into BGRA; false for a picture it refuses.
bool DecodePngSimplified(const uint8_t* data, size_t size, std::vector<uint32_t>& pixels);

// The zlib stream of a PNG's image data (its IDAT chunks' contents end to end) and the size it
// inflates to (the filtered rows); an empty stream when the bytes are no PNG.
struct PngImageData
{
    std::vector<uint8_t> stream;
    size_t inflatedSize = 0;
};
PngImageData ExtractPngImageData(const uint8_t* data, size_t size);

// Inflates the stream with zlib, or libdeflate, into `out` (of the inflated size) in one call;
// false on damage.
bool InflateWithZlib(const PngImageData& image, std::vector<uint8_t>& out);
bool InflateWithLibdeflate(const PngImageData& image, std::vector<uint8_t>& out);

} // namespace baseline
