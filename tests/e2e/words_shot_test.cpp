// The port's words in the game's boxes, on qvplay screenshots: the box of a failed save shows
// them in Chinese whatever the player's locale, glyph for glyph as the game's own font drawer draws
// them (not the text table's own line, which the sample world also fills with Chinese).
#include "ShotProbe.h"

#include "Ui/FontDrawer.h"
#include "platform/Headless.h"
#include "platform/Render.h"
#include "platform/Words.h"

#include <gtest/gtest.h>

namespace wordsshot {

// Where a message box writes its line (C_YesNoBox: 235 x 65 at (287, 304), the default font).
constexpr shot::Box kLine{287, 304, 235, 65};

bool White(plat::Argb p)
{
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
}

// WORDS drawn into the box's line by the font drawer, white on black, as the game draws them.
plat::Image Drawn(const std::string& words)
{
    plat::SetHeadless(true);
    EXPECT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError();
    plat::Image image;
    {
        C_FontDrawer drawer;
        EXPECT_TRUE(plat::ClearRect({0, 0, 800, 600}, 0xFF000000));
        EXPECT_TRUE(plat::BeginScene());
        EXPECT_TRUE(plat::SpriteBegin());
        drawer.DrawTextBox({static_cast<double>(kLine.x), static_cast<double>(kLine.y)},
                           {static_cast<double>(kLine.w), static_cast<double>(kLine.h)}, 0, words, 0xFFFFFFFF,
                           -1);
        EXPECT_TRUE(plat::SpriteEnd());
        EXPECT_TRUE(plat::EndScene());
        EXPECT_TRUE(plat::Present());
        EXPECT_TRUE(plat::ReadFrame(image));
    }
    plat::CloseRenderDevice();
    return image;
}

struct Likeness
{
    int strokes = 0;  // white pixels of the drawn words
    int matching = 0; // of those, white on the screenshot too
    int stray = 0;    // white pixels of the screenshot where the drawn words have none
};

Likeness Compare(const plat::Image& shot, const plat::Image& drawn)
{
    Likeness l;
    for (int y = kLine.y; y < kLine.y + kLine.h; ++y) {
        for (int x = kLine.x; x < kLine.x + kLine.w; ++x) {
            const bool stroke = White(shot::At(drawn, x, y));
            const bool shown = White(shot::At(shot, x, y));
            l.strokes += stroke;
            l.matching += stroke && shown;
            l.stray += !stroke && shown && shot::At(drawn, x, y) == 0xFF000000;
        }
    }
    return l;
}

} // namespace wordsshot

TEST(WordsShot, AFailedSavesBoxShowsTheChineseWordsInEveryLocale)
{
    using namespace wordsshot;
    const std::string words = plat::GameWord("The game could not be saved.");
    ASSERT_NE(words, "The game could not be saved.") << "no Chinese for the words built in";
    const plat::Image drawn = Drawn(words);
    plat::WritePng(shot::Path("words-expected"), drawn);
    for (const char* locale : {"zh_TW", "C"}) {
        SCOPED_TRACE(locale);
        const Likeness l = Compare(shot::Read(shot::Path(std::string(locale) + "-box")), drawn);
        ASSERT_GT(l.strokes, 100) << "the font drawer drew nothing";
        EXPECT_GE(l.matching * 20, l.strokes * 19)
            << l.matching << " of " << l.strokes << " stroke pixels shown";
        EXPECT_LE(l.stray * 20, l.strokes) << l.stray << " white pixels where the words have none";
    }
}
