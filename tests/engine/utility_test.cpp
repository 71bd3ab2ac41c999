/*
 * Pins the helpers' results to exact values: seeded random draws, conversions between numbers and
 * text, XOR scrambling and line reading. The random generator is shared state, so a test that
 * expects particular numbers seeds it first and then draws in a fixed order. Scrambling and line
 * reading work on writable arrays, not on literals.
 */
#include "engine/Utility.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

TEST(UtilityTest, RandomIntCoversTheRangeInEitherOrder)
{
    plat::Srand(1);
    // rand() gives 41, 18467, 6334, 26500, 19169: low + r * 3 / 32768.
    const int expected[] = {3, 4, 3, 5, 4};
    // The bounds come reversed, so the low end is 3 and the span 3: 18467 * 3 / 32768 is 1 and
    // gives 4, 26500 * 3 / 32768 is 2 and gives 5.
    for (int value : expected) EXPECT_EQ(RandomInt(5, 3), value);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomInt(3, 5));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomInt(4, 4), 4);
}

TEST(UtilityTest, RandomIntOverWideRangesStaysInsideThem)
{
    plat::Srand(7);
    for (int i = 0; i < 2000; ++i) {
        const int full = RandomInt(INT_MIN, INT_MAX);
        (void)full; // any int is inside; the point is that nothing overflows (checked by the sanitizer)
        const int wide = RandomInt(0, 1000000);
        EXPECT_GE(wide, 0);
        EXPECT_LE(wide, 1000000);
    }
    // A range wider than 32768 scales the draw exactly: 41 of 32768 is 125 of 100000.
    plat::Srand(1);
    EXPECT_EQ(RandomInt(0, 99999), 41 * 100000 / 32768);
}

TEST(UtilityTest, Conversions)
{
    EXPECT_EQ(IntToString(-12), "-12");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(DoubleToString(2.5), "2.500000");
    EXPECT_EQ(DoubleToString(-0.0000004), "-0.000000");
    struct Case
    {
        const char* text;
        int value;
    };
    // Parsing skips leading white space, takes one sign and stops at the first character that is
    // no digit, so "- 3" gives 0. Values past the range of int stick at its ends.
    const Case cases[] = {{"  -7x", -7},
                          {"+15", 15},
                          {"abc", 0},
                          {"", 0},
                          {"\t\n42", 42},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN},
                          {"- 3", 0}};
    for (const Case& c : cases) EXPECT_EQ(StringToInt(c.text), c.value) << c.text;
    EXPECT_EQ(CopyString("ab"), "ab");
    EXPECT_EQ(StringToWide(""), L"");
    EXPECT_EQ(StringToWide("a\xA4\xA4"), std::wstring(L"a\u4E2D"));
}

TEST(UtilityTest, ScrambleTextTwiceRestoresAndNeverMakesNul)
{
    EXPECT_EQ(kScrambleMask, 0xFF); // shared with the record files' writers in tools/
    char text[] = "abc\xA4\xA4";
    ScrambleText(text);
    // None of these five bytes is 0xFF, the one value that an XOR with 0xFF turns into NUL.
    EXPECT_EQ(std::strlen(text), 5u); // every byte changed, none became NUL
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 'a' ^ 0xFF);
    ScrambleText(text);
    EXPECT_STREQ(text, "abc\xA4\xA4");
    char empty[] = "";
    ScrambleText(empty);
    EXPECT_STREQ(empty, "");
}

TEST(UtilityTest, ReadLineFromBufferTakesLinesInTurn)
{
    char buffer[] = "ab\r\ncd\n\nef";
    int offset = 0;
    const char* expected[] = {"ab\r", "cd", "", "ef"};
    // Each offset is where the next line starts, one past the newline. The last line has no
    // newline, so its offset stops on the closing NUL at 10.
    const int offsets[] = {4, 7, 8, 10};
    for (int i = 0; i < 4; ++i) {
        char* line = ReadLineFromBuffer(buffer + offset, offset);
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line, expected[i]);
        EXPECT_EQ(offset, offsets[i]);
    }
    EXPECT_EQ(ReadLineFromBuffer(buffer + offset, offset), nullptr);
    EXPECT_EQ(offset, 10);
}
