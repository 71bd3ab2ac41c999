// The port's words in the game's boxes, on qvplay screenshots: the box of a failed save shows
// them in Chinese whatever the player's locale, glyph for glyph as the game's own font drawer draws
// them (not the text table's own line, which the sample world also fills with Chinese).
#include "ShotText.h"

#include "platform/Words.h"

#include <gtest/gtest.h>

namespace wordsshot {

// Where a message box writes its line (C_YesNoBox: 235 x 65 at (287, 304), the default font).
constexpr shot::Box kLine{287, 304, 235, 65};

} // namespace wordsshot

TEST(WordsShot, AFailedSavesBoxShowsTheChineseWordsInEveryLocale)
{
    using namespace wordsshot;
    const std::string words = plat::GameWord("The game could not be saved.");
    ASSERT_NE(words, "The game could not be saved.") << "no Chinese for the words built in";
    const plat::Image drawn = shot::DrawnWords(words, kLine);
    plat::WritePng(shot::Path("words-expected"), drawn);
    for (const char* locale : {"zh_TW", "C"}) {
        SCOPED_TRACE(locale);
        const shot::Likeness l =
            shot::CompareWords(shot::Read(shot::Path(std::string(locale) + "-box")), drawn, kLine);
        ASSERT_GT(l.strokes, 100) << "the font drawer drew nothing";
        EXPECT_GE(l.matching * 20, l.strokes * 19)
            << l.matching << " of " << l.strokes << " stroke pixels shown";
        EXPECT_LE(l.stray * 20, l.strokes) << l.stray << " white pixels where the words have none";
    }
}
