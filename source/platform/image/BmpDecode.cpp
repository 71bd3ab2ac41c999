// Windows BMP: uncompressed 1, 4, 8 (palette), 24 and 32 bit, and 16 or 32 bit with bit fields;
// bottom-up or top-down. Run-length BMPs are refused.
#include "platform/image/Decoders.h"

namespace plat::image {

namespace {
uint32_t U16(const uint8_t* p)
{
    // Little-endian, whatever the byte order of the machine: bytes 0x34 0x12 give 0x1234.
    return p[0] | (p[1] << 8);
}
uint32_t U32(const uint8_t* p)
{
    // The top byte is widened to unsigned first, because shifting a byte of 0x80 or more left by
    // 24 as a signed int would reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

// Scales the field `mask` of `v` to 0..255 (a missing field gives `absent`).
uint32_t Field(uint32_t v, uint32_t mask, uint32_t absent)
{
    // This test also guarantees that the loop below ends, since a mask of 0 would never show a low
    // set bit.
    if (mask == 0) return absent;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    const uint32_t value = (v >> shift) & mask;
    // Rounds to the nearest level: in a 5-bit field, 16 gives (16 * 255 + 15) / 31 = 132 and 31
    // gives 255. The product is 64-bit because a mask can be up to 32 bits wide.
    return static_cast<uint32_t>((uint64_t(value) * 255 + mask / 2) / mask);
}
} // namespace

DecodeResult DecodeBmp(const uint8_t* data, size_t size)
{
    // 26 bytes are the 14-byte file header plus the smallest info header, of 12; the 40-byte form
    // is checked again in its own branch.
    if (size < 26) return Failure("damaged BMP: header truncated");
    const size_t offset = U32(data + 10);
    const uint32_t infoSize = U32(data + 14);
    long long width = 0, height = 0;
    uint32_t bits = 0, compression = 0, colours = 0;
    if (infoSize == 12) {
        width = U16(data + 18);
        height = static_cast<int16_t>(U16(data + 20));
        bits = U16(data + 24);
    } else if (infoSize >= 40) {
        if (size < 14 + 40) return Failure("damaged BMP: header truncated");
        // The signed cast keeps a negative height, which marks a top-down picture. Holding it in a
        // long long lets the negation below work even for -2147483648.
        width = static_cast<int32_t>(U32(data + 18));
        height = static_cast<int32_t>(U32(data + 22));
        bits = U16(data + 28);
        compression = U32(data + 30);
        colours = U32(data + 46);
    } else {
        return Failure("damaged BMP: unknown header size " + std::to_string(infoSize));
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;
    DecodeResult r;
    // From here on both sides are 1 to kMaxSide, so the casts to int and the stride arithmetic
    // below stay in range.
    if (!CheckSize(width, height, r)) return r;
    if (compression != 0 && compression != 3 && compression != 6)
        return Failure("compressed BMP (method " + std::to_string(compression) + ") is not supported");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Failure("BMP with " + std::to_string(bits) + " bits per pixel");

    // Bit fields: after a 40-byte header, or inside a larger one.
    uint32_t rMask = 0x00FF0000, gMask = 0x0000FF00, bMask = 0x000000FF, aMask = 0;
    // 16-bit pixels without stated fields are 5-5-5, with the top bit unused.
    if (bits == 16) rMask = 0x7C00, gMask = 0x03E0, bMask = 0x001F;
    if (compression == 3 || compression == 6) {
        const size_t at = 14 + 40;
        // Three masks end at byte 66, four at byte 70. The alpha mask is read only for method 6 or
        // when the info header is at least 40 + 16 bytes long.
        const size_t need = at + (compression == 6 || infoSize >= 56 ? 16 : 12);
        if (size < need) return Failure("damaged BMP: bit fields truncated", width, height);
        rMask = U32(data + at);
        gMask = U32(data + at + 4);
        bMask = U32(data + at + 8);
        if (need == at + 16) aMask = U32(data + at + 12);
    }

    std::vector<Argb> palette;
    if (bits <= 8) {
        const size_t entry = infoSize == 12 ? 3 : 4;
        const size_t max = size_t(1) << bits;
        // A count of 0 means a full palette, and a larger count than the depth can index is cut to
        // that maximum.
        const size_t n = colours == 0 || colours > max ? max : colours;
        const size_t at = 14 + size_t(infoSize);
        // The offset is compared first so that size - at cannot wrap below zero; dividing avoids a
        // product that might overflow.
        if (at > size || (size - at) / entry < n)
            return Failure("damaged BMP: palette truncated", width, height);
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* p = data + at + i * entry;
            // Entries are stored blue, green, red. The fourth byte of the longer form is ignored,
            // so palette colours are opaque.
            palette.push_back(0xFF000000u | (Argb(p[2]) << 16) | (Argb(p[1]) << 8) | p[0]);
        }
    }

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 =
    // 12 bytes for 9 of data.
    const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
    if (offset > size || (size - offset) / stride < size_t(h))
        return Failure("damaged BMP: pixel data truncated", width, height);

    r.image.width = w;
    r.image.height = h;
    r.image.pixels.resize(size_t(w) * h);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // The output is top row first, so a bottom-up file is read from its last stored row
        // backwards.
        const uint8_t* row = data + offset + stride * size_t(topDown ? y : h - 1 - y);
        Argb* dst = &r.image.pixels[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            Argb p = 0;
            if (bits <= 8) {
                const size_t bit = size_t(x) * bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // The palette may hold fewer entries than the bits can express, so each index is
                // tested.
                if (index >= palette.size())
                    return Failure("damaged BMP: colour index past the palette", width, height);
                p = palette[index];
            } else if (bits == 24) {
                const uint8_t* s = row + size_t(x) * 3;
                p = 0xFF000000u | (Argb(s[2]) << 16) | (Argb(s[1]) << 8) | s[0];
            } else {
                const uint32_t v = bits == 16 ? U16(row + size_t(x) * 2) : U32(row + size_t(x) * 4);
                // With no alpha mask, Field gives 0xFF and the pixel is opaque.
                const uint32_t a = Field(v, aMask, 0xFF);
                p = (a << 24) | (Field(v, rMask, 0) << 16) | (Field(v, gMask, 0) << 8) | Field(v, bMask, 0);
                if (aMask && a != 0) anyAlpha = true;
            }
            dst[x] = p;
        }
    }
    // A 32-bit BMP whose alpha field is zero everywhere means "no alpha": show it opaque.
    if (aMask && !anyAlpha)
        for (Argb& p : r.image.pixels) p |= 0xFF000000u;
    r.ok = true;
    return r;
}

} // namespace plat::image
