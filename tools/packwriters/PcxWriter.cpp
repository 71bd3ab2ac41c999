/*
 * Builds a PCX picture in memory: a 128-byte header, the rows coded one by one, and a grey palette
 * if asked.
 */
#include "packwriters/PcxWriter.h"

#include "packwriters/ByteWriter.h"

std::string BuildPcxHitMap(int width, int height, const std::vector<uint8_t>& pixels, bool palette)
{
    // Rounded up to an even number: width 5 gives 6, and the extra byte stays 0.
    const int bytesPerLine = (width + 1) & ~1;
    std::string out;
    out += static_cast<char>(0x0A); // manufacturer
    out += static_cast<char>(5);    // version
    out += static_cast<char>(1);    // run-length coded
    out += static_cast<char>(8);    // bits per pixel
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, static_cast<uint16_t>(width - 1));
    PutU16(out, static_cast<uint16_t>(height - 1));
    PutU16(out, 72);
    PutU16(out, 72);
    out.append(48, '\0');        // 16-colour palette
    out += '\0';                 // reserved
    out += static_cast<char>(1); // planes
    PutU16(out, static_cast<uint16_t>(bytesPerLine));
    PutU16(out, 1); // palette kind: colour
    out.append(58, '\0');
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(static_cast<size_t>(bytesPerLine), 0);
        for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y) * width + x];
        for (size_t x = 0; x < row.size();) {
            size_t run = 1;
            while (x + run < row.size() && run < 63 && row[x + run] == row[x]) ++run;
            // The two top bits mark a count, leaving six bits for it, hence runs of at most 63. A
            // lone value from 0xC0 up needs a count too, or it would be read as one: C1 becomes C1
            // C1, while three 05 become C3 05.
            if (run > 1 || row[x] >= 0xC0) out += static_cast<char>(0xC0 | run);
            out += static_cast<char>(row[x]);
            x += run;
        }
    }
    if (palette) {
        out += static_cast<char>(0x0C);
        for (int i = 0; i < 256; ++i) out.append(3, static_cast<char>(i));
    }
    return out;
}
