/*
 * Picks a decoder by the leading bytes of the data, and holds the size check that decoders call
 * before they allocate pixels and a pass that clears one colour.
 */
#include "platform/image/Decoders.h"

#include <cstring>

namespace plat {

namespace image {
bool CheckSize(long long width, long long height, DecodeResult& r)
{
    if (width <= 0 || height <= 0) {
        r = Failure("picture has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")");
        return false;
    }
    // The sides are tested before the product, which therefore cannot overflow; 4096 x 4096 is
    // exactly kMaxPixels and is accepted.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        r = Failure("picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
        return false;
    }
    return true;
}
} // namespace image

DecodeResult DecodePicture(const uint8_t* data, size_t size)
{
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || size == 0) return image::Failure("no picture data");
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return image::DecodePng(data, size);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return image::DecodeJpeg(data, size);
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return image::DecodeBmp(data, size);
    // TGA has no signature at its start, so it gets whatever matched nothing above.
    return image::DecodeTga(data, size);
}

void ApplyColorKey(Image& image, Argb key)
{
    // Clearing pixels that are already 0 would change nothing. The comparison below includes
    // alpha, so a key of 0xFFFF00FF leaves a half-transparent magenta alone.
    if (key == 0) return;
    for (Argb& p : image.pixels)
        if (p == key) p = 0;
}

} // namespace plat
