#include "platform/Text.h"

#include "support/PassRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const char* const kKai = "\xBC\xD0\xB7\xA2\xC5\xE9";
const char* const kMing = "\xB2\xD3\xA9\xFA\xC5\xE9";
} // namespace

TEST(TextTest, FacesAreFoundByTheGamesNames)
{
    const struct
    {
        const char* face;
        const char* family;
    } faces[] = {{kKai, "AR PL UKai TW"}, {kMing, "AR PL UMing TW"}, {"KV_TERMINAL", "DejaVu Sans Mono"}};
    for (const auto& f : faces) {
        plat::FontFile file;
        std::string reason;
        ASSERT_TRUE(plat::FindFontFile(f.face, file, reason)) << reason;
        EXPECT_EQ(file.family, f.family);
        EXPECT_FALSE(file.path.empty());
    }
    // A missing family names itself and the package that holds it; an unknown face says so.
    plat::FontFile file;
    std::string reason;
    EXPECT_FALSE(plat::FindFamilyFile("Quorvane Absent Sans", "fonts-quorvane-absent", file, reason));
    EXPECT_NE(reason.find("Quorvane Absent Sans"), std::string::npos);
    EXPECT_NE(reason.find("fonts-quorvane-absent"), std::string::npos);
    EXPECT_FALSE(plat::FindFontFile("Helvetica-Nowhere", file, reason));
    EXPECT_NE(reason.find("Helvetica-Nowhere"), std::string::npos);
    EXPECT_EQ(plat::Font::Open("Helvetica-Nowhere", 20, 10, reason), nullptr);
}

TEST(TextTest, CharactersDecodeOneAtATime)
{
    EXPECT_EQ(plat::Cp950CharToCodePoint('a', 0), U'a');
    EXPECT_EQ(plat::Cp950CharToCodePoint(0xA4, 0xA4), U'\u4E2D');
    EXPECT_EQ(plat::Cp950CharToCodePoint(0xA4, 0x0A), U'\uFFFD'); // not a trail byte
    EXPECT_TRUE(plat::IsLeadByte(0x81));
    EXPECT_TRUE(plat::IsLeadByte(0xFE));
    EXPECT_FALSE(plat::IsLeadByte(0x80));
    EXPECT_FALSE(plat::IsLeadByte(0xFF));
}

TEST(TextTest, AsciiAtlasPacksRowsLeftToRight)
{
    plat::AsciiAtlas atlas;
    std::string reason;
    ASSERT_TRUE(plat::RasteriseAsciiAtlas("KV_TERMINAL", 11, 256, atlas, reason)) << reason;
    const int height = atlas.glyphs[0].Height();
    EXPECT_GT(height, 11);
    for (size_t i = 1; i < atlas.glyphs.size(); ++i) {
        const plat::IntRect& prev = atlas.glyphs[i - 1];
        const plat::IntRect& cell = atlas.glyphs[i];
        EXPECT_EQ(cell.Height(), height);
        if (cell.top == prev.top) {
            EXPECT_EQ(cell.left, prev.right + 1);
        } else {
            // A new row starts only when the cell would not fit beside the last one.
            EXPECT_EQ(cell.left, 0);
            EXPECT_EQ(cell.top, prev.top + height + 1);
            EXPECT_GT(prev.right + 1 + cell.Width() + 1, 256);
        }
    }
    // The space is blank; a letter is inked with a 4-bit alpha on white.
    auto ink = [&](char c) {
        const plat::IntRect& r = atlas.glyphs[c - 32];
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const plat::Argb p = atlas.image.pixels[static_cast<size_t>(y) * 256 + x];
                if (p) {
                    EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu);
                    EXPECT_EQ((p >> 24) % 17, 0u);
                    ++n;
                }
            }
        return n;
    };
    EXPECT_EQ(ink(' '), 0);
    EXPECT_GT(ink('W'), 10);
}

TEST(TextTest, FontDrawsCellsClipsAndNeverSplitsAPair)
{
    std::string reason;
    auto font = plat::Font::Open(kMing, 16, 8, reason);
    ASSERT_TRUE(font) << reason;
    PassRecorder log;
    // 中 (two cells), a, a lone lead byte at the end (one cell, the replacement character).
    font->Draw("\xA4\xA4"
               "a\xA4",
               100, 50, {0, 0, 800, 600}, 0xFF00FF00);
    ASSERT_EQ(log.draws.size(), 3u);
    EXPECT_GE(log.draws[1].position.x, 116 - 2);
    EXPECT_LT(log.draws[1].position.x, 116 + 8);
    EXPECT_GE(log.draws[2].position.x, 124 - 2);
    for (const auto& d : log.draws) EXPECT_EQ(d.colour, 0xFF00FF00u);
    const int rasterised = font->RasterisedGlyphs();
    EXPECT_EQ(rasterised, 3);

    // A clip that cuts through the first glyph draws only its part; the rest are gone.
    log.draws.clear();
    font->Draw("\xA4\xA4"
               "a\xA4",
               100, 50, {0, 0, 108, 600}, 0xFF00FF00);
    ASSERT_EQ(log.draws.size(), 1u);
    EXPECT_LE(log.draws[0].position.x + log.draws[0].source.Width(), 108);
    EXPECT_EQ(font->RasterisedGlyphs(), rasterised);

    // A newline starts the next line one cell lower at the start.
    log.draws.clear();
    font->Draw("a\na", 100, 50, {0, 0, 800, 600}, 0xFFFFFFFF);
    ASSERT_EQ(log.draws.size(), 2u);
    EXPECT_EQ(log.draws[1].position.x, log.draws[0].position.x);
    EXPECT_EQ(log.draws[1].position.y, log.draws[0].position.y + 16);
}
