#pragma once
// Encoding pictures into bytes: used by the data writers in tools/ and by test fixtures.
#include "platform/Render.h"

#include <cstdint>
#include <vector>

namespace plat {

// 8-bit RGBA PNG of `image`; empty on failure.
std::vector<uint8_t> EncodePng(const Image& image);

// The stored layout of a PNG written by the second EncodePng.
struct PngLayout
{
    enum class Colour
    {
        Grey,      // the red channel of each pixel
        GreyAlpha, // red and alpha
        Rgb,
        Rgba,
        Palette // every distinct pixel (alpha included) one entry; at most 2^bitDepth of them
    };
    Colour colour = Colour::Rgba;
    // 1, 2, 4 or 8 for Grey and Palette, 8 or 16 for the others. A 16-bit sample stores the
    // pixel's 8-bit value v as v * 257, so that a reader that shows stored values gives v back.
    int bitDepth = 8;
    bool interlaced = false; // Adam7
    double gamma = 0;        // the gAMA chunk's file gamma (0.45455 for sRGB); 0 writes none
    bool srgb = false;       // an sRGB chunk (perceptual intent)
    // Grey and Rgb: a tRNS chunk naming the colour of the pixels whose alpha is 0 (they must all
    // have one colour). Palette: the alpha of every entry (always written when an entry is not
    // opaque).
    bool trns = false;
    // The filter of every row (0 none, 1 sub, 2 up, 3 average, 4 Paeth); -1 lets libpng choose
    // row by row.
    int filter = -1;
};

// `image` as a PNG of the given layout, through libpng's own writer; empty when the picture does
// not fit the layout or the writer fails.
std::vector<uint8_t> EncodePng(const Image& image, const PngLayout& layout);

// A PNG of 8-bit RGB (alpha false) or RGBA rows exactly as given: `rows` holds height rows of a
// filter byte and width x 3 or 4 bytes, filtered or not, valid or not. The image data is
// compressed whole and every checksum is right, so that a reader sees only what the rows hold
// (for tests of unfiltering and of rows that cannot be unfiltered).
std::vector<uint8_t> EncodePngRows(int width, int height, bool alpha, const std::vector<uint8_t>& rows);
// Baseline JPEG of `image` (alpha dropped), quality 1 to 100; empty on failure.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

} // namespace plat
