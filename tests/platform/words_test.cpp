// The port's own words: Chinese in CP950 for the game's screens whatever the locale (the unit
// tests run under LC_ALL=C.UTF-8), the English outside without a catalog for the locale, and the
// filling of a word's values.
#include "platform/Words.h"

#include <gtest/gtest.h>

TEST(WordsTest, TheGamesScreensGetChineseInAnyLocaleAndOutsideFollowsIt)
{
    struct Case
    {
        const char* english;
        std::string game; // CP950
    };
    const Case cases[] = {
        {"The game could not be saved.", "\xB9\x43\xC0\xB8\xB5\x4C\xAA\x6B\xA6\x73\xC0\xC9\xA1\x43"},
        {"(damaged)", "\xA1\x5D\xB7\x6C\xB7\xB4\xA1\x5E"},
        {"The settings could not be saved.", "\xB3\x5D\xA9\x77\xB5\x4C\xAA\x6B\xC0\x78\xA6\x73\xA1\x43"},
        // A word no catalog has stays as it was given.
        {"no such word", "no such word"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::GameWord(c.english), c.game) << c.english;
        EXPECT_EQ(plat::GameWord(c.english), c.game) << c.english << ", the second time";
        EXPECT_EQ(plat::PlayerWord(c.english), c.english);
    }
}

TEST(WordsTest, FillPutsTheValuesInOrderAndLeavesTheRest)
{
    EXPECT_EQ(plat::Fill("%s needs %s", {"--data", "a folder"}), "--data needs a folder");
    EXPECT_EQ(plat::Fill("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(plat::Fill("100% sure %s", {"%s"}), "100% sure %s");
    EXPECT_EQ(plat::Fill("ends in %", {"x"}), "ends in %");
}
