#pragma once
// Encoding pictures into bytes: used by the data writers in tools/ and by test fixtures.
#include "platform/Render.h"

#include <cstdint>
#include <vector>

namespace plat {

// 8-bit RGBA PNG of `image`; empty on failure.
std::vector<uint8_t> EncodePng(const Image& image);
// Baseline JPEG of `image` (alpha dropped), quality 1 to 100; empty on failure.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

} // namespace plat
