#pragma once
// Encoding pictures into bytes: used by the data writers in tools/ and by test fixtures.
#include "platform/Render.h"

#include <array>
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

// What a PNG of EncodePngRows holds besides its rows, valid or not.
struct PngExtras
{
    struct Chunk
    {
        std::array<uint8_t, 4> type{}; // any four bytes
        std::vector<uint8_t> body;
        bool afterData = false; // after the IDAT chunk instead of before it
    };
    std::vector<Chunk> chunks; // each with its CRC right
    // The window the zlib header names, 8 to 15 bits; the data is compressed with the whole 32 KiB
    // window whatever it names.
    int windowBits = 15;
};
std::vector<uint8_t> EncodePngRows(int width, int height, bool alpha, const std::vector<uint8_t>& rows,
                                   const PngExtras& extras);

// Baseline JPEG of `image` (alpha dropped), quality 1 to 100; empty on failure.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

// One scan of a JPEG written by the second EncodeJpeg: the components it holds (0 Y, 1 Cb, 2 Cr),
// its band of coefficients in zigzag order (0 is DC) and the bit positions of successive
// approximation (high 0: the band's first scan; low: the bits it leaves out).
struct JpegScan
{
    std::vector<int> components;
    int first = 0, last = 63;
    int high = 0, low = 0;
};

// The scans of a JPEG: none writes one interleaved scan, or libjpeg's standard progression when
// `progressive`; given ones are written as they are (libjpeg checks them), progressive when the
// first scan is not a whole band.
struct JpegLayout
{
    bool progressive = false;
    std::vector<JpegScan> scans;
};

// `image` as a JPEG of the given scans; empty on failure or for scans libjpeg refuses.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, const JpegLayout& layout);

} // namespace plat
