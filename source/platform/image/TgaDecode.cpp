// TGA true-colour pictures, uncompressed (type 2) or run-length (type 10), 24 or 32 bit, stored
// from the bottom row up or from the top down, left to right or right to left.
#include "platform/image/Decoders.h"

namespace plat::image {

namespace {
// The low byte comes first: bytes 0x80 0x02 give 640.
unsigned U16(const uint8_t* p)
{
    return p[0] | (p[1] << 8);
}

// The bytes lie blue, green, red and, with four of them, alpha; a 24-bit pixel comes out opaque.
Argb Pixel(const uint8_t* p, int bytes)
{
    const Argb a = bytes == 4 ? p[3] : 0xFF;
    return (a << 24) | (Argb(p[2]) << 16) | (Argb(p[1]) << 8) | p[0];
}
} // namespace

DecodeResult DecodeTga(const uint8_t* data, size_t size)
{
    if (size < 18) return Failure("not a picture (too short for a TGA header)");
    const unsigned idLength = data[0];
    const unsigned mapType = data[1];
    const unsigned type = data[2];
    const unsigned mapLength = U16(data + 5);
    const unsigned mapEntryBits = data[7];
    const long long width = U16(data + 12);
    const long long height = U16(data + 14);
    const unsigned depth = data[16];
    const unsigned descriptor = data[17];
    if (mapType > 1 || (type != 2 && type != 10))
        return Failure("unknown picture format (not PNG, JPEG, BMP or true-colour TGA)");
    if (depth != 24 && depth != 32) return Failure("TGA with " + std::to_string(depth) + " bits per pixel");
    DecodeResult r;
    if (!CheckSize(width, height, r)) return r;

    // The pixels follow the 18-byte header, the id field and a colour map, which is skipped if
    // there is one. Its entries take whole bytes: 256 entries of 15 bits are 512 bytes.
    size_t pos = 18 + idLength + (mapType ? size_t(mapLength) * ((mapEntryBits + 7) / 8) : 0);
    // Must come before `size - pos` below, which is unsigned and would wrap to a huge count.
    if (pos > size) return Failure("damaged TGA: header runs past the end", width, height);
    const int bytes = static_cast<int>(depth / 8);
    const size_t count = static_cast<size_t>(width * height);
    const size_t left = size - pos;
    // Refuse before allocating: raw data needs every pixel, a run packet at most 128 pixels.
    if (type == 2 && left / bytes < count) return Failure("damaged TGA: pixel data truncated", width, height);
    // A coarse bound: the extra 128 makes up for the division rounding down. With 10 bytes left at
    // 24 bits, 10 / 4 * 128 + 128 = 384, so 400 pixels are refused. The loop below checks each
    // packet exactly.
    if (type == 10 && left / (1 + bytes) * 128 + 128 < count)
        return Failure("damaged TGA: pixel data truncated", width, height);

    std::vector<Argb> stored(count);
    if (type == 2) {
        for (size_t i = 0; i < count; ++i, pos += bytes) stored[i] = Pixel(data + pos, bytes);
    } else {
        size_t i = 0;
        while (i < count) {
            if (pos >= size) return Failure("damaged TGA: run-length data truncated", width, height);
            const unsigned header = data[pos++];
            const size_t n = (header & 0x7F) + 1;
            // Keeps the writes inside `stored`. Packets are counted against the whole picture, so
            // one may run on from a row into the next.
            if (n > count - i)
                return Failure("damaged TGA: run-length packet past the last pixel", width, height);
            // The high bit marks a run: 0x83 repeats one stored pixel four times, 0x03 is followed
            // by four pixels of its own.
            if (header & 0x80) {
                if (size - pos < size_t(bytes))
                    return Failure("damaged TGA: run-length data truncated", width, height);
                const Argb p = Pixel(data + pos, bytes);
                pos += bytes;
                for (size_t k = 0; k < n; ++k) stored[i++] = p;
            } else {
                if ((size - pos) / bytes < n)
                    return Failure("damaged TGA: run-length data truncated", width, height);
                for (size_t k = 0; k < n; ++k, pos += bytes) stored[i++] = Pixel(data + pos, bytes);
            }
        }
    }

    const bool topDown = descriptor & 0x20;
    const bool rightToLeft = descriptor & 0x10;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    r.image.width = w;
    r.image.height = h;
    r.image.pixels.resize(count);
    for (int y = 0; y < h; ++y) {
        // `stored` keeps the file's order; the picture's runs from the top left. In a bottom-up
        // file of 10 rows, picture row 0 is stored row 9.
        const int sy = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const int sx = rightToLeft ? w - 1 - x : x;
            r.image.pixels[size_t(y) * w + x] = stored[size_t(sy) * w + sx];
        }
    }
    r.ok = true;
    return r;
}

} // namespace plat::image
