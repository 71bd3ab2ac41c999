#include "TextLabel.h"

#include "platform/Encoding.h"
#include "platform/Text.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace qvtools {

namespace {

// Sees the glyph draws of one text: each names its atlas page after a "#".
class GlyphRecorder : public plat::DrawRecorder
{
public:
    void OnDraw(const plat::DrawRecord& record) override { draws.push_back(record); }
    std::vector<plat::DrawRecord> draws;
};

void Blend(plat::Argb& dst, plat::Argb texel, plat::Argb colour)
{
    const uint32_t a = ((texel >> 24) * (colour >> 24)) / 255;
    if (a == 0) return;
    const auto mix = [a](uint32_t d, uint32_t s) { return (s * a + d * (255 - a)) / 255; };
    const uint32_t outA = a + ((dst >> 24) * (255 - a)) / 255;
    const uint32_t r = mix(dst >> 16 & 0xFF, colour >> 16 & 0xFF);
    const uint32_t g = mix(dst >> 8 & 0xFF, colour >> 8 & 0xFF);
    const uint32_t b = mix(dst & 0xFF, colour & 0xFF);
    dst = outA << 24 | r << 16 | g << 8 | b;
}

} // namespace

bool DrawBig5Text(plat::Image& image, int x, int y, const std::string& big5, int height, plat::Argb colour,
                  std::string& why, const char* faceUtf8)
{
    const std::unique_ptr<plat::Font> font =
        plat::Font::Open(plat::Utf8ToCp950(faceUtf8), height, height / 2, why);
    if (!font) return false;
    GlyphRecorder recorder;
    plat::SetDrawRecorder(&recorder);
    plat::BeginScene();
    plat::SpriteBegin();
    font->Draw(big5, 0, 0, {0, 0, image.width + 4 * height, image.height + 4 * height}, 0xFFFFFFFF);
    plat::SpriteEnd();
    plat::EndScene();
    plat::SetDrawRecorder(nullptr);
    const std::vector<plat::Image>& pages = font->AtlasPages();
    for (const plat::DrawRecord& d : recorder.draws) {
        const size_t hash = d.texture.rfind('#');
        if (hash == std::string::npos) continue;
        const size_t page = std::strtoul(d.texture.c_str() + hash + 1, nullptr, 10);
        if (page >= pages.size()) continue;
        const plat::Image& atlas = pages[page];
        for (int sy = d.source.top; sy < d.source.bottom; ++sy)
            for (int sx = d.source.left; sx < d.source.right; ++sx) {
                const int tx = x + static_cast<int>(d.position.x) + (sx - d.source.left);
                const int ty = y + static_cast<int>(d.position.y) + (sy - d.source.top);
                if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
                if (sx < 0 || sy < 0 || sx >= atlas.width || sy >= atlas.height) continue;
                Blend(image.pixels[static_cast<size_t>(ty) * image.width + tx],
                      atlas.pixels[static_cast<size_t>(sy) * atlas.width + sx], colour);
            }
    }
    return true;
}

int Big5TextWidth(const std::string& big5, int height)
{
    int width = 0;
    for (size_t i = 0; i < big5.size();) {
        const bool pair = plat::IsLeadByte(static_cast<uint8_t>(big5[i])) && i + 1 < big5.size();
        width += pair ? height : height / 2;
        i += pair ? 2 : 1;
    }
    return width;
}

} // namespace qvtools
