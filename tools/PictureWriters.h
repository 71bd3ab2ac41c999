#pragma once
// Writers of the picture formats the game decodes, for the sample world and test fixtures.
#include "platform/Render.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct TgaOptions
{
    int bits = 32;        // 24 or 32
    bool rle = false;     // run-length packets (type 10) instead of raw pixels (type 2)
    bool topDown = false; // first stored row is the top one
};

std::vector<uint8_t> EncodeTga(const plat::Image& image, const TgaOptions& options = {});
// Uncompressed BMP of 24 or 32 bits per pixel (32: bit fields with alpha), bottom-up.
std::vector<uint8_t> EncodeBmp(const plat::Image& image, int bits = 24);

// PNG, JPEG, TGA or BMP by the file name's extension (".tga" is 32-bit run-length).
std::vector<uint8_t> EncodeByName(const plat::Image& image, const std::string& name);

} // namespace qvtools
