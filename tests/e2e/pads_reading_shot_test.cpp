// The screenshots of the controller's name and reading checks (checks/qvplay_pad_reading.cmake): a
// name typed on the on-screen keyboard, seen on it and in a scene's line, and the history of the
// lines opened over the stage by the wheel, Page Up and the left trigger.
#include "ShotProbe.h"
#include "ShotText.h"
#include "TextLabel.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr plat::Argb kTextWhite = 0xFFFFFFFF; // the history's and the keyboard's text
constexpr plat::Argb kTextDark = 0xFF000000;  // the stage's line on its light window, outline and all

// How well the UTF-8 `text` in the game's face at 20 pixels stands at its best place in `within`,
// in `colour`: the share of its ink pixels that show the colour less the share of the pixels a
// pixel clear of its ink that do. The game's thin strokes leave few solid pixels, so a line is
// told from the others by which of them scores best there.
double Score(const plat::Image& shot, const shot::Box& within, const std::string& text, plat::Argb colour)
{
    const std::string cp950 = plat::Utf8ToCp950(text);
    const int w = qvtools::Big5TextWidth(cp950, 20) + 2, h = 22;
    plat::Image glyphs{w, h, std::vector<plat::Argb>(static_cast<size_t>(w) * h, 0)};
    qvtools::DrawBig5Text(glyphs, 1, 1, cp950, 20, 0xFFFFFFFF);
    const auto alpha = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : int(glyphs.pixels[size_t(y) * w + x] >> 24);
    };
    std::vector<std::pair<int, int>> ink, clear;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alpha(x, y) >= 0x80) ink.emplace_back(x, y);
            bool empty = true;
            for (int dy = -1; dy <= 1 && empty; ++dy)
                for (int dx = -1; dx <= 1 && empty; ++dx) empty = alpha(x + dx, y + dy) == 0;
            if (empty) clear.emplace_back(x, y);
        }
    double best = -1.0;
    for (int oy = within.y; oy + h <= within.y + within.h; ++oy)
        for (int ox = within.x; ox + w <= within.x + within.w; ++ox) {
            int hits = 0, stray = 0;
            for (const auto& [x, y] : ink) hits += shot::Near(shot::At(shot, ox + x, oy + y), colour, 60);
            for (const auto& [x, y] : clear) stray += shot::Near(shot::At(shot, ox + x, oy + y), colour, 60);
            best = std::max(best, double(hits) / double(ink.size()) - double(stray) / double(clear.size()));
        }
    return best;
}

// Of `lines`, the one that stands best in `within`.
std::string Shown(const plat::Image& shot, const shot::Box& within, const std::vector<std::string>& lines,
                  plat::Argb colour)
{
    std::string shown;
    double best = -2.0;
    for (const std::string& line : lines)
        if (const double s = Score(shot, within, line, colour); s > best) best = s, shown = line;
    return shown;
}

TEST(PadReadingShot, TheKeyboardTypedTheFamilyNameItShowsLit)
{
    const plat::Image shot = shot::Read(shot::Path("names-keyboard"));
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_EQ(Shown(shot, {286, 186, 126, 40}, {"陳_", "1P_", "林_", "陳林"}, kTextWhite), "陳_")
        << "the family-name field";
    EXPECT_EQ(Shown(shot, {104, 240, 100, 32}, {"姓 1/3", "名 1/6", "a-z", "A-Z 0-9"}, kTextWhite), "姓 1/3")
        << "the page's title";
    EXPECT_EQ(Shown(shot, {100, 276, 64, 48}, {"陳", "林", "黃", "A"}, kTextWhite), "陳") << "its first cell";
    // The first cell, taken, is lit: the row's bar over the keyboard's blue.
    const plat::Argb lit = shot::Mean(shot, 106, 280, 10, 6), unlit = shot::Mean(shot, 166, 280, 10, 6);
    EXPECT_FALSE(shot::Near(lit, unlit, 20)) << std::hex << lit << " " << unlit;
}

TEST(PadReadingShot, TheNameTypedIsInTheScenesLine)
{
    const plat::Image shot = shot::Read(shot::Path("names-line"));
    ASSERT_FALSE(shot.pixels.empty());
    const std::vector<std::string> names = {"陳Al", "1P1P", "陳Ab", "林Al", "陳"};
    EXPECT_EQ(Shown(shot, {40, 438, 100, 30}, names, kTextDark), "陳Al") << "the speaker";
    const std::vector<std::string> lines = {"陳Al，早安。", "1P1P，早安。", "陳Ab，早安。", "林Al，早安。",
                                            "早安，陳Al！"};
    EXPECT_EQ(Shown(shot, {150, 440, 200, 30}, lines, kTextDark), "陳Al，早安。") << "the line";
}

// The history's rows stand 62 pixels apart from y 64, the lines at x 155 (speakers at 40).
TEST(PadReadingShot, TheHistoryShowsTheLineBeforeTheLast)
{
    const std::vector<std::string> lines = {"新的一天開始了，1P1P！", "歡迎來到小鎮，1P1P。",
                                            "轉動輪盤，決定目的地吧！"};
    struct Case
    {
        const char* shot;
        int before; // the line before the last, of `lines`, in the row of that number
    };
    const Case cases[] = {{"history-wheel", 0}, {"history-pageup", 1}, {"history-trigger", 1}};
    // Closed, the stage is seen again, with no title of the history over it.
    const plat::Image closed = shot::Read(shot::Path("history-closed"));
    const double untitled = Score(closed, {30, 16, 120, 34}, "對話記錄", kTextWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const plat::Image shot = shot::Read(shot::Path(c.shot));
        ASSERT_FALSE(shot.pixels.empty());
        EXPECT_GT(Score(shot, {30, 16, 120, 34}, "對話記錄", kTextWhite), untitled + 0.25) << "the title";
        const int y = 64 + 62 * c.before;
        EXPECT_EQ(Shown(shot, {150, y - 4, 280, 30}, lines, kTextWhite), lines[size_t(c.before)]) << "before";
        EXPECT_EQ(Shown(shot, {150, y + 58, 280, 30}, lines, kTextWhite), lines[size_t(c.before) + 1])
            << "last";
    }
}

TEST(PadReadingShot, TheControlsPageShowsTheTableOfTheScreenAtHandAndOnTheBoardItsSlant)
{
    constexpr plat::Argb kYellow = 0xFFFFD200; // the page's title, headings and the slant's arrows
    const std::string kScene = "操作說明：劇情", kBoard = "操作說明：棋盤";
    struct Case
    {
        const char* shot;
        bool board;
    };
    const Case cases[] = {{"controls-scene-f1", false},
                          {"controls-scene-back", false},
                          {"controls-board-f1", true},
                          {"controls-board-back", true}};
    const shot::Box title{20, 16, 200, 40};
    // The north-east arrow "↗" of the slant (the d-pad's up), and the controller's heading.
    const shot::Box northEast{426, 446, 32, 32}, heading{540, 56, 140, 36};
    const auto yellowIn = [&](const plat::Image& shot, const shot::Box& box) {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) n += shot::Near(shot::At(shot, x, y), kYellow, 90);
        return n;
    };
    const plat::Image closed = shot::Read(shot::Path("controls-closed"));
    ASSERT_FALSE(closed.pixels.empty());
    const double untitled = Score(closed, title, kBoard, kYellow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const plat::Image shot = shot::Read(shot::Path(c.shot));
        ASSERT_FALSE(shot.pixels.empty());
        const std::string& mine = c.board ? kBoard : kScene;
        const std::string& other = c.board ? kScene : kBoard;
        EXPECT_GT(Score(shot, title, mine, kYellow), untitled + 0.25) << "the title";
        EXPECT_GT(Score(shot, title, mine, kYellow), Score(shot, title, other, kYellow) + 0.1)
            << "whose table";
        EXPECT_GT(Score(shot, heading, "控制器", kYellow), Score(closed, heading, "控制器", kYellow) + 0.25)
            << "the controller's column";
        if (c.board)
            EXPECT_GE(yellowIn(shot, northEast), 8) << "the north-east arrow";
        else
            EXPECT_LE(yellowIn(shot, northEast), 2) << "no slant over a scene";
    }
    EXPECT_LE(yellowIn(closed, northEast), 2) << "the page closed";
}

} // namespace
