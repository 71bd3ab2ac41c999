/*
 * Builds C_Font objects and looks at the sprites they draw, which PassRecorder collects with
 * position, source rectangle and colour. Expected positions are worked out from the first glyph's
 * source size, so the tests depend on no fixed glyph width. Releasing and restoring go through
 * static calls that reach the existing font, and a missing face ends in an Error.
 */
#include "engine/Error.h"
#include "engine/Font.h"

#include "platform/Render.h"

#include "support/PassRecorder.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ConsoleFontTest, AtlasSizeAndLineHeightFollowTheHeight)
{
    // The line height is one and a half times the height, cut to a whole number: 21 gives 31 and
    // 41 gives 61. The pairs 20 and 21, 40 and 41 stand on either side of a step in atlas size.
    const struct
    {
        int height;
        uint32_t atlas;
        int lineHeight;
    } cases[] = {{8, 256, 12}, {14, 256, 21}, {20, 256, 30}, {21, 512, 31}, {40, 512, 60}, {41, 1024, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        C_Font font("KV_TERMINAL", c.height);
        EXPECT_EQ(font.GetGlyphFont().GetAtlasSize(), c.atlas);
        EXPECT_EQ(font.GetLineHeight(), c.lineHeight);
    }
}

TEST(ConsoleFontTest, DrawsOneSpritePerVisibleCharacter)
{
    C_Font font("KV_TERMINAL", 8);
    PassRecorder log;
    // Spaces advance without a quad; bytes outside 32..126 are skipped without advancing.
    font.Render("a b\x7F\xA4"
                "c\nd",
                13, 40, 0xFF00FF00, 1, 1, C_GlyphFont::kFiltered);
    ASSERT_EQ(log.draws.size(), 4u);
    const float advance = static_cast<float>(log.draws[0].source.Width());
    const float lineStep = static_cast<float>(log.draws[0].source.Height());
    EXPECT_EQ(log.draws[0].position, (plat::Vec2{13, 40}));
    EXPECT_EQ(log.draws[1].position, (plat::Vec2{13 + 2 * advance, 40}));
    // Three advances for a, the space and b; the two skipped bytes add none.
    EXPECT_EQ(log.draws[2].position, (plat::Vec2{13 + 3 * advance, 40}));
    // After the newline: back at the start x, one space-glyph height lower.
    EXPECT_EQ(log.draws[3].position, (plat::Vec2{13, 40 + lineStep}));
    for (const auto& d : log.draws) EXPECT_EQ(d.colour, 0xFF00FF00u);

    int width = 0;
    int height = 0;
    // Zero means success. The widest line, abc, sets the width, and two lines set the height.
    EXPECT_EQ(font.GetGlyphFont().GetTextExtent("ab\nabc", &width, &height), 0);
    EXPECT_EQ(width, static_cast<int>(3 * advance));
    EXPECT_EQ(height, static_cast<int>(2 * lineStep));
    EXPECT_NE(font.GetGlyphFont().GetTextExtent(nullptr, &width, &height), 0);
}

TEST(ConsoleFontTest, DeviceObjectsComeAndGoWithTheList)
{
    C_Font font("KV_TERMINAL", 8);
    PassRecorder log;
    C_Font::ReleaseAllDeviceFonts();
    font.Render("ab", 0, 0, 0xFFFFFFFF, 1, 1, 4); // released: draws nothing, no failure
    EXPECT_TRUE(log.draws.empty());
    C_Font::RestoreAllDeviceFonts();
    font.Render("ab", 0, 0, 0xFFFFFFFF, 1, 1, 4);
    EXPECT_EQ(log.draws.size(), 2u);
}

TEST(ConsoleFontTest, AFaceThatIsNotThereKeepsTheTextAndSaysWhyOnItsOwnLine)
{
    testing::internal::CaptureStderr();
    try {
        C_Font font("NO_SUCH_FACE", 14);
        ADD_FAILURE() << "font made from a face that does not exist";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "C_Font(): Could not create font");
    }
    // Taken after the catch, so the capture ends whether or not the constructor threw.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("NO_SUCH_FACE"), std::string::npos) << said;
    EXPECT_EQ(said.back(), '\n') << said;
}
