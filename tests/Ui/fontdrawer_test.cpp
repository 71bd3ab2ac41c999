/*
 * Pins down how the font drawer wraps, reveals, colours and outlines text, by recording its draw
 * calls instead of looking at pixels. TextLog catches the text draws and folds them into runs that
 * a test compares with the expected ones; PassRecorder catches the glyph sprites the same calls
 * produce. Time comes from SetClock, so the typewriter cases do not depend on how fast the test
 * runs. A recorder has to be alive before the drawing it is meant to see.
 */
#include "Ui/FontDrawer.h"

#include "engine/Error.h"
#include "platform/Render.h"
#include "platform/Text.h"

#include "platform/detail/Seams.h"
#include "support/PassRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps every text draw; each run of a text box is nine draws (eight outline copies, then the run).
class TextLog : public plat::TextRecorder
{
public:
    // The log is the recorder for as long as it lives. The destructor has to unregister it, or
    // later draws would be reported to a dead object.
    TextLog() { plat::SetTextRecorder(this); }
    ~TextLog() override { plat::SetTextRecorder(nullptr); }
    void OnText(const plat::TextRecord& record) override { records.push_back(record); }

    struct Run
    {
        std::string text;
        int x;
        int y;
        uint32_t colour;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> Runs() const
    {
        std::vector<Run> runs;
        // The last draw of each nine has the run's own place and colour, so indices 8, 17, 26 and
        // so on are read: 18 records give two runs. A group of fewer than nine at the end gives
        // none.
        for (size_t i = 8; i < records.size(); i += 9)
            runs.push_back({records[i].text, records[i].x, records[i].y, records[i].colour});
        return runs;
    }
    std::vector<plat::TextRecord> records;
};

// GoogleTest prints runs with this when a comparison fails. The stream goes back to decimal so
// that the next run's coordinates are not printed in hex.
std::ostream& operator<<(std::ostream& out, const TextLog::Run& run)
{
    return out << '"' << run.text << "\" at (" << run.x << ", " << run.y << ") colour " << std::hex
               << run.colour << std::dec;
}

const std::string kZhong = "\xA4\xA4"; // a Big5 character
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kYellow = 0xFFFFF468;

struct BoxCase
{
    const char* name;
    std::string text;
    // The clock value at which typing began, or -1 for the whole text at once. The characters
    // shown are the time since then divided by the seconds per character, rounded down: at the
    // default 0.1 s, 0.36 s shows three, and 0.75 s allows seven, enough for all of abcdef.
    float start;
    float clock;
    std::vector<TextLog::Run> runs;
    // What DrawTextBox returns. False does not always mean that text is missing. With start -1 the
    // limit is the text's length in bytes, and the result is true when the text ends before
    // reaching it: abcdefghij is 10 characters in 10 bytes and gives false, ab~1;cd is 4
    // characters in 7 bytes and gives true.
    bool complete;
    C_Vector2 position{0, 0};
    // A box holds one column fewer than its width has room for: 570 / 10 = 57 gives 56, 100 / 8 =
    // 12 gives 11, and 15 / 10 = 1 gives none.
    C_Vector2 size{570, 115};
    // 0 asks for the default font, which is 20 high.
    int height = 0;
};

std::string A(int n)
{
    return std::string(static_cast<size_t>(n), 'a');
}

} // namespace

TEST(FontDrawerTest, TextBoxCases)
{
    // Default font: 10-pixel columns, 56 of them in 570 pixels, a 26-pixel line pitch, 4 lines in 115.
    const std::vector<BoxCase> cases = {
        {"start equal to the clock shows nothing", "abc", 1.0f, 1.0f, {}, false},
        {"a start in the future shows nothing", "abc", 5.0f, 1.0f, {}, false},
        {"empty text, all at once", "", -1, 0, {}, false},
        {"empty text, typed", "", 0, 5.0f, {}, false},
        {"ten letters reach the byte limit on the last",
         "abcdefghij",
         -1,
         0,
         {{"abcdefghij", 0, 0, kWhite}},
         false},
        {"a colour code keeps the column",
         "ab~1;cd",
         -1,
         0,
         {{"ab", 0, 0, kWhite}, {"cd", 20, 0, kYellow}},
         true},
        {"a double-byte character counts once", kZhong, -1, 0, {{kZhong, 0, 0, kWhite}}, true},
        {"57 letters wrap at column 56", A(57), -1, 0, {{A(56), 0, 0, kWhite}, {"a", 0, 26, kWhite}}, false},
        {"a double-byte character at column 55 moves down",
         A(55) + kZhong,
         -1,
         0,
         {{A(55), 0, 0, kWhite}, {kZhong, 0, 26, kWhite}},
         true},
        {"a single byte at column 55 ends the line",
         A(55) + "bc",
         -1,
         0,
         {{A(55) + "b", 0, 0, kWhite}, {"c", 0, 26, kWhite}},
         false},
        {"line break", "ab~l;cd", -1, 0, {{"ab", 0, 0, kWhite}, {"cd", 0, 26, kWhite}}, true},
        {"capital line break", "ab~L;cd", -1, 0, {{"ab", 0, 0, kWhite}, {"cd", 0, 26, kWhite}}, true},
        {"line break at the end leaves an empty run",
         "ab~l;",
         -1,
         0,
         {{"ab", 0, 0, kWhite}, {"", 0, 26, kWhite}},
         true},
        {"typewriter part way", "abcdef", 0, 0.36f, {{"abc", 0, 0, kWhite}}, false},
        {"typewriter done", "abcdef", 0, 0.75f, {{"abcdef", 0, 0, kWhite}}, true},
        {"typewriter counts a pair once",
         kZhong + kZhong + "a",
         0,
         0.25f,
         {{kZhong + kZhong, 0, 0, kWhite}},
         false},
        {"only four lines fit",
         "a~l;b~l;c~l;d~l;e",
         -1,
         0,
         {{"a", 0, 0, kWhite}, {"b", 0, 26, kWhite}, {"c", 0, 52, kWhite}, {"d", 0, 78, kWhite}},
         false},
        {"an unknown code shows nothing",
         "ab~x;cd",
         -1,
         0,
         {{"ab", 0, 0, kWhite}, {"cd", 20, 0, kWhite}},
         true},
        {"text ending in a tilde", "ab~", -1, 0, {{"ab", 0, 0, kWhite}}, true},
        {"text ending inside a code", "ab~1", -1, 0, {{"ab", 0, 0, kWhite}}, true},
        {"a lone lead byte at the end is one character", "ab\xA4", -1, 0, {{"ab\xA4", 0, 0, kWhite}}, false},
        {"the box position is truncated per run",
         "ab~1;cd",
         -1,
         0,
         {{"ab", 155, 445, kWhite}, {"cd", 175, 445, kYellow}},
         true,
         {155.7, 445.2}},
        {"height 16: 11 columns of 8, a second line does not fit 30 pixels",
         "abcdefghijklm",
         -1,
         0,
         {{"abcdefghijk", 0, 0, kWhite}},
         false,
         {0, 0},
         {100, 30},
         16},
        {"a box without a column holds nothing", "abc", -1, 0, {}, false, {0, 0}, {15, 100}},
    };
    C_FontDrawer drawer;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log starts each case without records. The drawer is kept across cases, so its
        // clock is set every time.
        TextLog log;
        drawer.SetClock(c.clock);
        EXPECT_EQ(drawer.DrawTextBox(c.position, c.size, c.height, c.text, kWhite, c.start, -1), c.complete);
        EXPECT_EQ(log.Runs(), c.runs);
    }
}

TEST(FontDrawerTest, EachColourCodeTakesItsPaletteColour)
{
    // Indexed by the digit of the code. Digit 0 is white and not a return to the colour the caller
    // passed, which only the text before the code keeps. The code takes up no column, so y stands
    // at x 10, right after x.
    const uint32_t palette[10] = {0xFFFFFFFF, 0xFFFFF468, 0xFFF6AAB5, 0xFFF6AAB5, 0xFFA2D39C,
                                  0xFFC0D2F9, 0xFFFF0000, 0xFFFFB55B, 0xFF0000FF, 0xFFFF3700};
    C_FontDrawer drawer;
    for (int digit = 0; digit < 10; ++digit) {
        TextLog log;
        const std::string text = "x~" + std::to_string(digit) + ";y";
        EXPECT_TRUE(drawer.DrawTextBox({0, 0}, {570, 115}, 0, text, 0xFF123456, -1));
        const auto runs = log.Runs();
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].colour, 0xFF123456u);
        EXPECT_EQ(runs[1], (TextLog::Run{"y", 10, 0, palette[digit]}));
    }
}

TEST(FontDrawerTest, OwnSpeedAndCallSpeed)
{
    C_FontDrawer drawer;
    drawer.SetClock(0.05f);
    TextLog log;
    // 0.05 s at 0.02 s per character shows two letters; the drawer's own 0.1 s would show none.
    // The speed holds for this call alone, as the level and seconds read below are still the
    // defaults.
    EXPECT_FALSE(drawer.DrawTextBoxAtSpeed({0, 0}, {570, 115}, 0, "abcdef", kWhite, 0, 0.02f));
    EXPECT_EQ(log.Runs(), (std::vector<TextLog::Run>{{"ab", 0, 0, kWhite}}));

    EXPECT_EQ(drawer.GetTextSpeedLevel(), 5);
    EXPECT_FLOAT_EQ(drawer.GetSecondsPerCharacter(), 0.1f);
    drawer.SetTextSpeed(1);
    EXPECT_FLOAT_EQ(drawer.GetSecondsPerCharacter(), 0.14f);
    drawer.SetTextSpeed(10);
    EXPECT_FLOAT_EQ(drawer.GetSecondsPerCharacter(), 0.05f);
    // Above 10 the level is stored as given while the seconds stay at those of level 10.
    drawer.SetTextSpeed(11);
    EXPECT_EQ(drawer.GetTextSpeedLevel(), 11);
    EXPECT_FLOAT_EQ(drawer.GetSecondsPerCharacter(), 0.05f);
}

TEST(FontDrawerTest, TextSpeedLevelsAreTheTableToTheLastBit)
{
    // Exactly these floats: a step off moves the reveal of a character at some clock values.
    const float table[10] = {0.14f, 0.13f, 0.12f, 0.11f, 0.10f, 0.09f, 0.08f, 0.07f, 0.06f, 0.05f};
    C_FontDrawer drawer;
    for (int level = 1; level <= 10; ++level) {
        drawer.SetTextSpeed(level);
        // Compared exactly, since EXPECT_FLOAT_EQ would accept a value a few last-bit steps away.
        EXPECT_EQ(drawer.GetSecondsPerCharacter(), table[level - 1]) << "level " << level;
    }
}

TEST(FontDrawerTest, AFontThatCannotBeMadeKeepsItsTextAndSaysWhyOnItsOwnLine)
{
    C_FontDrawer drawer;
    testing::internal::CaptureStderr();
    try {
        drawer.GetFontIndex(1); // a cell half a pixel wide: no font can be made
        ADD_FAILURE() << "font of height 1 made";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "Cant not create ID3DXFONT");
        EXPECT_EQ(e.GetKind(), 2);
    }
    // The capture ends outside the try block, so it is closed whether the font was made or Error
    // was thrown. The reason goes to stderr, while the exception carries its own fixed message.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a font needs a positive size\n"), std::string::npos) << said;
}

TEST(FontDrawerTest, DrawStringOutlinesThenDraws)
{
    C_FontDrawer drawer;
    TextLog text;
    PassRecorder sprites;
    // The fractions are cut off before the outline offsets are added: the base is (10, 20), so the
    // first copy stands at (9, 19).
    const C_Vector2 at{10.7, 20.2};
    drawer.DrawString(&at, 0, "A", 0xFF00FF00);

    // Eight black copies around the text, in this order, then the text in its colour.
    const int offsets[9][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 0}};
    ASSERT_EQ(text.records.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const plat::TextRecord& r = text.records[i];
        EXPECT_EQ(r.x, 10 + offsets[i][0]);
        EXPECT_EQ(r.y, 20 + offsets[i][1]);
        // The clip begins at each copy's own corner and moves with it, so the copies to the left
        // and above are not cut off.
        EXPECT_EQ(r.clip, (plat::IntRect{r.x, r.y, r.x + 1024, r.y + 768}));
        EXPECT_EQ(r.colour, i < 8 ? 0xFF000000u : 0xFF00FF00u);
        EXPECT_EQ(r.cellHeight, 20);
    }
    // The same order reaches the sprite batch: one glyph each, one pixel apart.
    ASSERT_EQ(sprites.draws.size(), 9u);
    // A glyph's sprite need not start exactly at the text position, so the sprites are measured
    // from the last, central one and only their offsets are compared.
    const plat::Vec2 centre = sprites.draws[8].position;
    for (int i = 0; i < 9; ++i) {
        const plat::DrawRecord& d = sprites.draws[i];
        EXPECT_EQ(d.source, sprites.draws[8].source);
        EXPECT_FLOAT_EQ(d.position.x - centre.x, static_cast<float>(offsets[i][0]));
        EXPECT_FLOAT_EQ(d.position.y - centre.y, static_cast<float>(offsets[i][1]));
        EXPECT_EQ(d.colour, i < 8 ? 0xFF000000u : 0xFF00FF00u);
        EXPECT_EQ(d.transform, plat::Transform2D::Identity());
    }
}

TEST(FontDrawerTest, FontsPerHeight)
{
    C_FontDrawer drawer;
    // One font is kept per height, and asking again returns the same index: four calls leave two
    // fonts. Height 0 is another way to ask for 20. The width is half the height, so 20 gives 10
    // and 16 gives 8.
    EXPECT_EQ(drawer.GetFontIndex(20), 0);
    EXPECT_EQ(drawer.GetFontIndex(0), 0);
    EXPECT_EQ(drawer.GetFontIndex(16), 1);
    EXPECT_EQ(drawer.GetFontIndex(16), 1);
    const auto& fonts = drawer.GetFontDescriptions();
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].face, C_FontDrawer::kDefaultFace);
    EXPECT_EQ(fonts[0].width, 10);
    EXPECT_EQ(fonts[1].face, C_FontDrawer::kOtherFace);
    EXPECT_EQ(fonts[1].width, 8);
    EXPECT_EQ(fonts[1].charSet, 1);
    // A drawer made directly is also the one that GetInstance returns.
    EXPECT_EQ(C_FontDrawer::GetInstance(), &drawer);
}

TEST(FontDrawerTest, RedrawingCachedTextRasterisesNothing)
{
    C_FontDrawer drawer;
    PassRecorder sprites; // draws succeed without a device
    const std::string text = "\xA4\xA4\xA4\xE5~2;ab\xA4\xA4";
    drawer.DrawTextBox({0, 0}, {570, 115}, 16, text, kWhite, -1);
    const int first = drawer.GetRasterisedGlyphs();
    EXPECT_EQ(first, 4); // 中, 文, a, b; the outline copies and the repeat reuse them
    // The colour plays no part in the reuse: the last character is the first one again, drawn
    // after a colour code, and the count is still 4.
    for (int i = 0; i < 3; ++i) drawer.DrawTextBox({0, 0}, {570, 115}, 16, text, kWhite, -1);
    EXPECT_EQ(drawer.GetRasterisedGlyphs(), first);
}
