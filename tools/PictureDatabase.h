#pragma once
// Placeholder pictures packed into a record database, as the game reads them.
#include "platform/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct PictureRequest
{
    std::string name; // below "./images/", with its frame grid in the name
    int frameWidth = 0;
    int frameHeight = 0;
    std::string label;         // empty: the file part of the name
    plat::Image image;         // given pixels, used instead of a placeholder when not empty
    std::vector<uint8_t> file; // the picture already encoded, written as it is when not empty
};

// What the engine itself draws from start-up on: the loading animation and the pointer.
std::vector<PictureRequest> EnginePictures();

// Draws every picture, packs them into a fresh database DIR/orv (replacing an old one) and
// returns an empty string, or what failed.
std::string WritePictureDatabase(const std::string& dir, const std::vector<PictureRequest>& pictures);

} // namespace qvtools
