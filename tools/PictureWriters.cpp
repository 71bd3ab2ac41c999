/*
 * Encodes an image in memory as TGA or BMP, and chooses the format from a file name, handing PNG
 * and JPEG to the platform writers. The small Put helpers append to one growing byte vector, low
 * byte first, so the order of the calls is the layout of the file. Both encoders write their
 * header first and then the pixel rows through PutPixel.
 */
#include "PictureWriters.h"

#include "platform/PictureWrite.h"

#include <algorithm>
#include <cctype>

namespace qvtools {

namespace {
void Put16(std::vector<uint8_t>& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Writes blue, green, red and then alpha, the byte order both formats use; with 3 bytes the alpha
// is dropped.
void PutPixel(std::vector<uint8_t>& out, plat::Argb p, int bytes)
{
    out.push_back(p & 0xFF);
    out.push_back((p >> 8) & 0xFF);
    out.push_back((p >> 16) & 0xFF);
    if (bytes == 4) out.push_back(p >> 24);
}
} // namespace

std::vector<uint8_t> EncodeTga(const plat::Image& image, const TgaOptions& options)
{
    const int bytes = options.bits / 8;
    std::vector<uint8_t> out = {0, 0, static_cast<uint8_t>(options.rle ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(out, static_cast<unsigned>(image.width));
    Put16(out, static_cast<unsigned>(image.height));
    out.push_back(static_cast<uint8_t>(options.bits));
    out.push_back(static_cast<uint8_t>((bytes == 4 ? 8 : 0) | (options.topDown ? 0x20 : 0)));
    for (int i = 0; i < image.height; ++i) {
        const int y = options.topDown ? i : image.height - 1 - i;
        const plat::Argb* row = &image.pixels[static_cast<size_t>(y) * image.width];
        if (!options.rle) {
            for (int x = 0; x < image.width; ++x) PutPixel(out, row[x], bytes);
            continue;
        }
        // Runs of equal pixels become run packets, everything else raw packets (within one row).
        int x = 0;
        // A packet's low 7 bits hold its length minus 1, hence the limit of 128. A raw packet
        // stops before the next equal pair: A A B C C becomes 0x81 A, 0x00 B, 0x81 C.
        while (x < image.width) {
            int run = 1;
            while (x + run < image.width && run < 128 && row[x + run] == row[x]) ++run;
            if (run >= 2) {
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                PutPixel(out, row[x], bytes);
                x += run;
                continue;
            }
            int raw = 1;
            while (x + raw < image.width && raw < 128 &&
                   !(x + raw + 1 < image.width && row[x + raw] == row[x + raw + 1]))
                ++raw;
            out.push_back(static_cast<uint8_t>(raw - 1));
            for (int k = 0; k < raw; ++k) PutPixel(out, row[x + k], bytes);
            x += raw;
        }
    }
    return out;
}

std::vector<uint8_t> EncodeBmp(const plat::Image& image, int bits)
{
    const bool alpha = bits == 32;
    // The larger header is the 40-byte one plus four 4-byte channel masks, written below when
    // alpha is set.
    const uint32_t info = alpha ? 56 : 40;
    // Rows are rounded up to 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 * 4
    // gives 12, so 3 bytes of padding follow the 9 of colour.
    const size_t stride = (static_cast<size_t>(image.width) * bits + 31) / 32 * 4;
    const uint32_t offset = 14 + info;
    std::vector<uint8_t> out = {'B', 'M'};
    Put32(out, static_cast<uint32_t>(offset + stride * image.height));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, info);
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, alpha ? 3 : 0);
    Put32(out, static_cast<uint32_t>(stride * image.height));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    if (alpha) {
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
        Put32(out, 0xFF000000);
    }
    // A positive height in the header means that the bottom row comes first.
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < image.width; ++x)
            PutPixel(out, image.pixels[static_cast<size_t>(y) * image.width + x], bits / 8);
        out.resize(start + stride, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeByName(const plat::Image& image, const std::string& name)
{
    // A name without a dot gives an empty ending and falls through to TGA.
    std::string ext =
        name.substr(name.find_last_of('.') == std::string::npos ? name.size() : name.find_last_of('.'));
    // Taking the character as unsigned matters, since tolower is undefined for negative values
    // other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return plat::EncodePng(image);
    if (ext == ".jpg" || ext == ".jpeg") return plat::EncodeJpeg(image, 90);
    if (ext == ".bmp") return EncodeBmp(image, 32);
    return EncodeTga(image, {32, true, false});
}

} // namespace qvtools
