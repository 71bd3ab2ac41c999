/*
 * Paints numbered test frames and has them encoded as a video. WriteNumberedVideo fills in the
 * layout, adds a sine tone if asked, and passes a callback that paints a picture when the media
 * writer wants it, so the frames are not all held here at once.
 */
#include "media/VideoFrames.h"

#include "media/WaveWriter.h"
#include "platform/Audio.h"
#include "platform/MediaWriter.h"

#include <string>

namespace qvtools {

namespace {
// 5 x 7 digit glyphs, one row per byte, bit 4 the leftmost cell.
constexpr uint8_t kDigits[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};
} // namespace

void PaintNumberedFrame(std::vector<uint32_t>& argb, int width, int height, uint32_t colour, int number,
                        int cell)
{
    argb.assign(static_cast<size_t>(width) * height, colour);
    std::string text = std::to_string(number);
    int x0 = 16;
    for (char ch : text) {
        // The table holds digits only, so number must not be negative: a '-' would index before
        // its start.
        const uint8_t* glyph = kDigits[ch - '0'];
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx) {
                if (!(glyph[gy] & (0x10 >> gx))) continue;
                for (int py = 0; py < cell; ++py)
                    for (int px = 0; px < cell; ++px) {
                        int x = x0 + gx * cell + px, y = 16 + gy * cell + py;
                        // Drawing starts at 16 and only moves right and down, so clipping at the
                        // right and bottom edges is enough.
                        if (x < width && y < height) argb[static_cast<size_t>(y) * width + x] = 0xFFFFFFFFu;
                    }
            }
        // Five cells of glyph and one blank: with cell 8 the digits start at x 16, 64 and 112.
        x0 += 6 * cell;
    }
}

bool WriteNumberedVideo(const std::string& path, int width, int height, int fps, int frames, uint32_t colour,
                        bool withSound, std::string* error)
{
    plat::VideoDef layout;
    layout.width = width;
    layout.height = height;
    layout.fps = fps;
    layout.frames = frames;
    // The tone lasts as long as the pictures, frames / fps seconds, so fps must not be 0.
    if (withSound) layout.sound = SineSamples(plat::kMixRate * frames / fps, plat::kMixRate, 2, 440.0, 6000);
    std::vector<uint8_t> unused;
    WriteBytes(path, unused); // makes the folder; the writer then replaces the file
    return plat::WriteVideo(
        path, layout,
        [&](int i, std::vector<uint32_t>& argb) { PaintNumberedFrame(argb, width, height, colour, i + 1); },
        error);
}

} // namespace qvtools
