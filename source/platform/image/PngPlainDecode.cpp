// The plain road of the PNG reader: 8-bit RGB or RGBA, not interlaced, the layout of every picture
// the game has. Every chunk's CRC is checked, the image data is inflated whole by libdeflate (which
// checks its Adler-32) straight into the picture's own buffer, and each row is unfiltered through
// two small row buffers into the picture in place. Anything else, or anything in doubt, is left to
// libpng.
#include "platform/image/Decoders.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace plat::image {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// One decompressor per thread, made on its first picture: it is a few kilobytes of tables.
libdeflate_decompressor* Decompressor()
{
    struct Free
    {
        void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
    };
    thread_local std::unique_ptr<libdeflate_decompressor, Free> decompressor(libdeflate_alloc_decompressor());
    return decompressor.get();
}

// libpng refuses a chunk whose type is not four ASCII letters.
bool LetterType(const uint8_t* type)
{
    return std::all_of(type, type + 4,
                       [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

uint8_t Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Reconstructs one row of n bytes (pixels of bpp bytes) of filter 1 to 4 from its filtered bytes
// `in` and the row above, `prior` (zeros above the first row); false for a filter PNG does not
// have.
bool Unfilter(uint8_t filter, const uint8_t* in, uint8_t* cur, const uint8_t* prior, size_t n, size_t bpp)
{
    switch (filter) {
    case 0:
        std::memcpy(cur, in, n);
        return true;
    case 1:
        std::memcpy(cur, in, bpp);
        for (size_t i = bpp; i < n; ++i) cur[i] = static_cast<uint8_t>(in[i] + cur[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i) cur[i] = static_cast<uint8_t>(in[i] + prior[i]);
        return true;
    case 3:
        for (size_t i = 0; i < bpp; ++i) cur[i] = static_cast<uint8_t>(in[i] + prior[i] / 2);
        for (size_t i = bpp; i < n; ++i) cur[i] = static_cast<uint8_t>(in[i] + (cur[i - bpp] + prior[i]) / 2);
        return true;
    case 4:
        for (size_t i = 0; i < bpp; ++i) cur[i] = static_cast<uint8_t>(in[i] + prior[i]);
        for (size_t i = bpp; i < n; ++i)
            cur[i] = static_cast<uint8_t>(in[i] + Paeth(cur[i - bpp], prior[i], prior[i - bpp]));
        return true;
    default:
        return false;
    }
}

// n pixels of RGBA bytes into ARGB words: red and blue change places. Two separate buffers, so
// that the compiler may do many at once; kept out of line, as the compiler keeps that promise only
// across a call.
[[gnu::noinline]] void RgbaToArgb(const uint8_t* __restrict in, Argb* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        uint32_t v; // A B G R, read as one little-endian word
        std::memcpy(&v, in + 4 * x, 4);
        out[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    }
}

void RgbToArgb(const uint8_t* __restrict in, Argb* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        out[x] = 0xFF000000u | Argb{in[3 * x]} << 16 | Argb{in[3 * x + 1]} << 8 | in[3 * x + 2];
}

} // namespace

std::optional<DecodeResult> DecodePlainPng(const uint8_t* data, size_t size)
{
    // The signature, then IHDR first: 13 bytes and its CRC.
    if (size < 8 + 25 || std::memcmp(data, kSignature, 8) != 0 || BigEndian(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0 || libdeflate_crc32(0, data + 12, 17) != BigEndian(data + 29))
        return std::nullopt;
    const uint8_t* header = data + 16;
    const uint32_t width = BigEndian(header), height = BigEndian(header + 4);
    const uint8_t depth = header[8], colour = header[9];
    if (depth != 8 || (colour != 2 && colour != 6) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return std::nullopt;
    DecodeResult r;
    if (!CheckSize(width, height, r)) return std::nullopt; // libpng names the size

    // The chunks up to IEND, each whole and its CRC right; IDAT chunks one run of them.
    const uint8_t* firstData = nullptr;
    size_t firstSize = 0;
    std::vector<uint8_t> joined; // the image data of more than one IDAT chunk, end to end
    bool dataEnded = false, ended = false;
    for (size_t at = 33; !ended;) {
        if (size - at < 12) return std::nullopt;
        const uint32_t length = BigEndian(data + at);
        if (length > 0x7FFFFFFF || length > size - at - 12) return std::nullopt;
        const uint8_t* type = data + at + 4;
        const uint8_t* body = type + 4;
        if (!LetterType(type)) return std::nullopt;
        if (libdeflate_crc32(0, type, length + size_t{4}) != BigEndian(body + length)) return std::nullopt;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (dataEnded) return std::nullopt;
            if (!firstData) {
                firstData = body, firstSize = length;
            } else {
                if (joined.empty()) joined.assign(firstData, firstData + firstSize);
                joined.insert(joined.end(), body, body + length);
            }
        } else {
            dataEnded = firstData != nullptr;
            if (std::memcmp(type, "IEND", 4) == 0) {
                ended = true;
            } else if (std::memcmp(type, "tRNS", 4) == 0 || (type[0] & 0x20) == 0) {
                // A colour key, or a critical chunk (PLTE is one: a suggested palette, left alone
                // here, and to libpng's checks).
                return std::nullopt;
            }
        }
        at += 12 + size_t{length};
    }
    if (!firstData) return std::nullopt;
    const uint8_t* stream = joined.empty() ? firstData : joined.data();
    const size_t streamSize = joined.empty() ? firstSize : joined.size();

    // The filtered rows are inflated into the end of the picture's own buffer, which has one row
    // more than the picture. Then row y's filtered bytes lie wholly after the picture's row y
    // (they start at least a row later, and a filtered row grows by one byte a row), so that a
    // row is converted from them straight into the picture; and they are overwritten only by the
    // picture's row y + 1, once they were read for unfiltering row y + 1.
    const size_t bpp = colour == 6 ? 4 : 3;
    const size_t stride = size_t{width} * bpp;
    const size_t filteredSize = size_t{height} * (stride + 1);
    // A zlib header may name a window smaller than 32 KiB (libpng's writer does, for data that fits
    // in it). libdeflate reaches back 32 KiB whatever it names, zlib only as far as named; so data
    // longer than its named window is left to libpng, lest a reach past the window pass here.
    const unsigned window = streamSize > 0 ? stream[0] >> 4 : 7;
    if (window < 7 && size_t{256} << window < filteredSize) return std::nullopt;
    const size_t pixels = size_t{width} * height;
    const size_t bufferPixels = std::max(pixels, (filteredSize + 3) / 4) + width;
    r.image.width = static_cast<int>(width);
    r.image.height = static_cast<int>(height);
    r.image.pixels.resize(bufferPixels);
    auto* bytes = reinterpret_cast<uint8_t*>(r.image.pixels.data());
    uint8_t* filtered = bytes + bufferPixels * 4 - filteredSize;
    size_t used = 0;
    if (!Decompressor() ||
        libdeflate_zlib_decompress_ex(Decompressor(), stream, streamSize, filtered, filteredSize, &used,
                                      nullptr) != LIBDEFLATE_SUCCESS ||
        used != streamSize)
        return std::nullopt;

    // A row of filter 0 is its own bytes; any other is unfiltered into whichever of the two row
    // buffers does not hold the row above.
    std::vector<uint8_t> rows(2 * stride, 0);
    const uint8_t* prior = rows.data() + stride; // zeros above the first row
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = filtered + y * (stride + 1);
        const uint8_t* row = in + 1;
        if (in[0] != 0) {
            uint8_t* cur = prior == rows.data() ? rows.data() + stride : rows.data();
            if (!Unfilter(in[0], in + 1, cur, prior, stride, bpp)) return std::nullopt;
            row = cur;
        }
        Argb* out = r.image.pixels.data() + y * width;
        if (bpp == 4)
            RgbaToArgb(row, out, width);
        else
            RgbToArgb(row, out, width);
        prior = row;
    }
    r.image.pixels.resize(pixels);
    r.ok = true;
    return r;
}

} // namespace plat::image
