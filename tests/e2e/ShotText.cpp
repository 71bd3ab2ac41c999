/*
 * Judges writing on a screenshot by drawing the same words again and comparing pixels. One route
 * slides a label's own raster over a region until some position fits. The other has the game's
 * font drawer write a line on a headless render device, reads the frame back and counts agreeing
 * strokes at that fixed place. The item box check instead works by colours, around a frame whose
 * place comes from the world's sheets.
 */
#include "ShotText.h"

#include "TextLabel.h"
#include "Ui/FontDrawer.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace shot {

bool ShowsText(const plat::Image& shot, const Box& within, const std::string& text, int height,
               plat::Argb colour)
{
    const std::string cp950 = plat::Utf8ToCp950(text);
    // The words start at (1, 1) in a raster 3 pixels larger each way, so a half-pixel spread to
    // the right or down stays inside.
    const int w = qvtools::Big5TextWidth(cp950, height) + 3, h = height + 3;
    plat::Image glyphs{w, h, std::vector<plat::Argb>(static_cast<size_t>(w) * h, 0)};
    qvtools::DrawBig5Text(glyphs, 1, 1, cp950, height, 0xFFFFFFFF);
    const auto alpha = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h
                   ? 0
                   : static_cast<int>(glyphs.pixels[static_cast<size_t>(y) * w + x] >> 24);
    };
    // A label centred on a half pixel spreads each glyph pixel over two: try the glyphs as they
    // are and moved by half a pixel across, down, or both.
    for (int half = 0; half < 4; ++half) {
        // Bit 0 moves across, bit 1 down: half = 3 averages four neighbours, so a lone pixel of
        // 255 becomes 63 in four places.
        const int sx = half & 1, sy = half >> 1;
        const auto moved = [&](int x, int y) {
            int sum = 0;
            for (int dy = 0; dy <= sy; ++dy)
                for (int dx = 0; dx <= sx; ++dx) sum += alpha(x - dx, y - dy);
            return sum / ((sx + 1) * (sy + 1));
        };
        std::vector<std::pair<int, int>> solid, clear;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With a half-pixel move an edge between 255 and 0 averages 127: too faint for
                // solid, yet inked and so not clear.
                if (moved(x, y) >= 0xE0) solid.emplace_back(x, y);
                // Clear: no ink within two pixels, and within the text's own cells, since its
                // neighbours on the screen may reach to their edges.
                bool empty = x >= 3 && x < w - 4 && y >= 3 && y < h - 4;
                for (int dy = -2; dy <= 2 && empty; ++dy)
                    for (int dx = -2; dx <= 2 && empty; ++dx) empty = moved(x + dx, y + dy) == 0;
                if (empty) clear.emplace_back(x, y);
            }
        // Without solid pixels every position would pass the first test, so blank text ends in
        // false.
        if (solid.empty()) continue;
        // Integer division: 130 solid pixels allow 6 misses, fewer than 20 allow none.
        const size_t missAllowed = solid.size() / 20, hitAllowed = clear.size() / 20;
        // The whole raster, rim included, has to fit inside `within`; a smaller box gives false.
        for (int oy = within.y; oy + h <= within.y + within.h; ++oy)
            for (int ox = within.x; ox + w <= within.x + within.w; ++ox) {
                size_t misses = 0, hits = 0;
                for (const auto& [x, y] : solid)
                    if (!Near(At(shot, ox + x, oy + y), colour, 40) && ++misses > missAllowed) break;
                if (misses > missAllowed) continue;
                // Without this second test a patch filled with the colour would pass for any text.
                for (const auto& [x, y] : clear)
                    if (Near(At(shot, ox + x, oy + y), colour, 40) && ++hits > hitAllowed) break;
                if (hits <= hitAllowed) return true;
            }
    }
    return false;
}

void CheckItemTextBox(const std::string& name, int frameX, int textX)
{
    using namespace qvart::palette;
    const plat::Image image = Read(Path(name));
    const Box text{textX, 40, 294, 94};
    EXPECT_GT(WhitePixels(image, text.x, text.y, text.w, 24), 15) << name << ": the description";
    EXPECT_EQ(PixelsNear(image, text.x - 6, text.y - 6, text.w + 12, text.h + 12, kGold), 0)
        << name << ": the frame comes within 6 pixels of the text";
    const Box frame = WorldSheets().Covers("MNU_2_4.txt", 0, frameX, 0);
    EXPECT_TRUE(frame.w > text.w && frame.h > text.h) << name << ": no frame around the text";
    // A band round the frame (past its antialiased rim): the page's paper, or whatever lies
    // behind the page, but no title band and no wooden sign.
    const auto header = [](plat::Argb p) {
        return Near(p, kButton, 40) || Near(p, kButtonTop, 40) || Near(p, kWood, 30) ||
               Near(p, qvart::Shade(kWood, 0.2), 30);
    };
    int covered = 0;
    // The frame grown by 2 pixels a side; the loops reach 3 further, so a ring 3 pixels wide is
    // counted. For a frame at x = 10 its left part is x = 5 to 7.
    const Box rim{frame.x - 2, frame.y - 2, frame.w + 4, frame.h + 4};
    for (int y = rim.y - 3; y < rim.y + rim.h + 3; ++y)
        for (int x = rim.x - 3; x < rim.x + rim.w + 3; ++x)
            if (!rim.Contains(x, y)) covered += header(At(image, x, y));
    EXPECT_EQ(covered, 0) << name << ": the box stands on a header of its page";
}

namespace {
bool White(plat::Argb p)
{
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
}
} // namespace

plat::Image DrawnWords(const std::string& words, const Box& line)
{
    plat::SetHeadless(true);
    // EXPECT, since ASSERT cannot stand in a function that returns a value: after a failed step
    // the later ones still run.
    EXPECT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError();
    plat::Image image;
    {
        // The inner scope destroys the drawer before the render device is closed.
        C_FontDrawer drawer;
        EXPECT_TRUE(plat::ClearRect({0, 0, 800, 600}, 0xFF000000));
        EXPECT_TRUE(plat::BeginScene());
        EXPECT_TRUE(plat::SpriteBegin());
        drawer.DrawTextBox({static_cast<double>(line.x), static_cast<double>(line.y)},
                           {static_cast<double>(line.w), static_cast<double>(line.h)}, 0, words, 0xFFFFFFFF,
                           -1);
        EXPECT_TRUE(plat::SpriteEnd());
        EXPECT_TRUE(plat::EndScene());
        EXPECT_TRUE(plat::Present());
        EXPECT_TRUE(plat::ReadFrame(image));
    }
    plat::CloseRenderDevice();
    return image;
}

Likeness CompareWords(const plat::Image& shot, const plat::Image& drawn, const Box& line)
{
    Likeness l;
    for (int y = line.y; y < line.y + line.h; ++y) {
        for (int x = line.x; x < line.x + line.w; ++x) {
            const bool stroke = White(At(drawn, x, y));
            const bool shown = White(At(shot, x, y));
            l.strokes += stroke;
            l.matching += stroke && shown;
            // Only ground left exactly black counts as stray: a white pixel over a grey
            // antialiased rim is neither a match nor stray.
            l.stray += !stroke && shown && At(drawn, x, y) == 0xFF000000;
        }
    }
    return l;
}

} // namespace shot
