/*
 * Draws CP950 text into a picture by letting the platform font lay it out while a recorder
 * collects the glyph draws, then copying each recorded rectangle from the font's atlas pages by
 * hand. The atlas alpha serves as coverage, tinted with the caller's colour and blended pixel by
 * pixel. Fonts are kept per height, while widths are worked out from the bytes without opening a
 * font.
 */
#include "TextLabel.h"

#include "platform/Encoding.h"
#include "platform/Text.h"
#include "platform/detail/Seams.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qvtools {

namespace {

// Every glyph draw of one text, as the sprite batch is asked for it.
struct GlyphDraws : plat::DrawRecorder
{
    void OnDraw(const plat::DrawRecord& record) override { draws.push_back(record); }
    std::vector<plat::DrawRecord> draws;
};

plat::Font& FontOf(int height)
{
    // Lives until the program ends. A failed open leaves an empty entry, so the next call for that
    // height tries again.
    static std::map<int, std::unique_ptr<plat::Font>> fonts;
    std::unique_ptr<plat::Font>& font = fonts[height];
    if (!font) {
        std::string reason;
        font = plat::Font::Open(plat::Utf8ToCp950("標楷體"), height, height / 2, reason);
        if (!font) throw std::runtime_error("text labels: " + plat::Cp950ToUtf8(reason));
    }
    return *font;
}

// Source-over for straight alpha. White at alpha 128 over opaque black gives alpha 128 + 255 * 127
// / 255 = 255 and channels of 128.
plat::Argb Blend(plat::Argb under, plat::Argb over)
{
    const unsigned a = over >> 24;
    if (a == 0) return under;
    const unsigned ua = under >> 24;
    const unsigned outA = a + ua * (255 - a) / 255;
    if (outA == 0) return 0;
    auto channel = [&](int shift) {
        const unsigned o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        return ((o * a + u * ua * (255 - a) / 255) / outA) & 0xFF;
    };
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

} // namespace

int Big5TextWidth(const std::string& cp950, int height)
{
    int cells = 0;
    for (size_t i = 0; i < cp950.size(); ++i) {
        const auto c = static_cast<uint8_t>(cp950[i]);
        // A lead byte at the very end has no partner and counts as one cell.
        if (plat::IsLeadByte(c) && i + 1 < cp950.size()) {
            cells += 2;
            ++i;
        } else {
            ++cells;
        }
    }
    // Halving first matches the cell width FontOf asks for: three cells at height 15 are 21
    // pixels, not 22.
    return cells * (height / 2);
}

void DrawBig5Text(plat::Image& image, int x, int y, const std::string& cp950, int height, plat::Argb colour)
{
    plat::Font& font = FontOf(height);
    GlyphDraws glyphs;
    // The recorder is a local object, so it must be detached again before this function returns.
    plat::SetDrawRecorder(&glyphs);
    plat::BeginScene();
    plat::SpriteBegin();
    // Drawn at the origin in white; the target position and the real colour are applied in the
    // copy below.
    font.Draw(cp950, 0, 0, {0, 0, 1 << 20, 1 << 20}, 0xFFFFFFFF);
    plat::SpriteEnd();
    plat::EndScene();
    plat::SetDrawRecorder(nullptr);

    const std::vector<plat::Image>& pages = font.AtlasPages();
    for (const plat::DrawRecord& d : glyphs.draws) {
        // The digits after the last # in the texture name are the index of the atlas page.
        const size_t hash = d.texture.rfind('#');
        if (hash == std::string::npos) continue;
        const size_t page = std::stoul(d.texture.substr(hash + 1));
        if (page >= pages.size()) continue;
        const plat::Image& atlas = pages[page];
        for (int sy = d.source.top; sy < d.source.bottom; ++sy)
            for (int sx = d.source.left; sx < d.source.right; ++sx) {
                const int tx = x + static_cast<int>(d.position.x) + sx - d.source.left;
                const int ty = y + static_cast<int>(d.position.y) + sy - d.source.top;
                // Clipping per pixel lets text hang over any edge of the picture.
                if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
                const plat::Argb coverage = atlas.pixels[static_cast<size_t>(sy) * atlas.width + sx] >> 24;
                // Coverage 128 with a colour of alpha 128 gives 64.
                const plat::Argb a = coverage * (colour >> 24) / 255;
                plat::Argb& px = image.pixels[static_cast<size_t>(ty) * image.width + tx];
                px = Blend(px, (a << 24) | (colour & 0xFFFFFF));
            }
    }
}

} // namespace qvtools
