// The screenshots of the six mini-games (checks/qvplay_minigames.cmake): in play, each game's
// panels stand in place with a digit of its clock and of its score; on the result screen, the
// result panel shows the score that the game handed back (the trace's "result N R"), game 6 its
// outcome banner.
#include "ShotProbe.h"
#include "ShotText.h"
#include "TraceLines.h"
#include "art/Palette.h"
#include "art/Pieces.h"
#include "sampleworld/SampleCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsDigit(int animation)
{
    return animation >= 0 && animation <= 9;
}

std::string Key(int game, int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "G_%d_%03d.txt", game, n);
    return key;
}

// The result the trace of game N reports, -1 when it has none.
int TracedResult(int game)
{
    const std::string prefix = "result " + std::to_string(game) + " ";
    for (const std::string& line :
         TraceFileLines(shot::Work() + "/game" + std::to_string(game) + "-trace.txt")) {
        const size_t at = line.find(prefix);
        if (at != std::string::npos) return std::stoi(line.substr(at + prefix.size()));
    }
    return -1;
}

struct Point
{
    int x, y;
};

struct PlayScreen
{
    int game;
    std::vector<shot::Drawn> panels;
    Point clockUnits, scoreUnits; // where the last digit of each stands
    int clockKey, scoreKey;
};

TEST(MiniGamesShot, EachGameInPlayShowsItsPanelsClockAndScore)
{
    const PlayScreen screens[] = {
        {1,
         {{"G_1_003.txt", 0, 0, 0, "the sky and the field"},
          {"G_1_006.txt", 10, 480, 0, "the clock's panel risen"},
          {"G_1_008.txt", 10, 0, 0, "the score's panel"}},
         {120, 515},
         {210, 25},
         7,
         9},
        {2,
         {{"G_2_007.txt", 334, 0, 0, "the top frame"}, {"G_2_005.txt", 331, 503, 0, "the bottom frame"}},
         {390, 15},
         {410, 545},
         8,
         6},
        {3,
         {{"G_3_007.txt", 345, 0, 0, "the top frame"}, {"G_3_005.txt", 331, 503, 0, "the bottom frame"}},
         {400, 15},
         {410, 545},
         8,
         6},
        {4,
         {{"G_4_019.txt", 195, -8, 0, "the quiz's sign"},
          {"G_4_022.txt", 0, 300, 0, "the question's desk"},
          {"G_4_007.txt", 675, 25, 0, "the clock's panel"}},
         {730, 40},
         {735, 245},
         8,
         6},
        {5,
         {{"G_5_018.txt", 0, 0, 0, "the classroom"}, {"G_5_007.txt", 682, 9, 0, "the clock's panel"}},
         {737, 22},
         {738, 503},
         8,
         6},
    };
    for (const PlayScreen& s : screens) {
        const std::string name = "game" + std::to_string(s.game) + "-play";
        shot::Check(name, s.panels);
        const plat::Image image = shot::Read(shot::Path(name));
        EXPECT_TRUE(IsDigit(shot::WorldSheets().DrawnAnimation(image, Key(s.game, s.clockKey), s.clockUnits.x,
                                                               s.clockUnits.y)))
            << name << ": the clock";
        EXPECT_TRUE(IsDigit(shot::WorldSheets().DrawnAnimation(image, Key(s.game, s.scoreKey), s.scoreUnits.x,
                                                               s.scoreUnits.y)))
            << name << ": the score";
    }
    // The duel: both name plates (the second the computer's), the clock.
    shot::Check("game6-play", {{"G_6_003.txt", 0, 0, 0, "the ring"},
                               {"G_6_007.txt", 350, 15, 0, "the clock's panel"},
                               {"G_6_033.txt", 255, 15, 0, "the player's name plate"},
                               {"G_6_033.txt", 475, 15, 2, "the computer's name plate"}});
    const plat::Image duel = shot::Read(shot::Path("game6-play"));
    EXPECT_TRUE(IsDigit(shot::WorldSheets().DrawnAnimation(duel, "G_6_008.txt", 405, 28)))
        << "the duel's clock";
}

TEST(MiniGamesShot, TheDifferencesSlideInOverTheTableAndTheScoreFrameStandsBelowThem)
{
    // Halfway through the slide (frame 55, 2.5 s into the banner) the pictures are apart: across
    // the screen no column is black, something stands behind the gap between them.
    const plat::Image slide = shot::Read(shot::Path("game3-banner"));
    for (const int y : {100, 300, 450}) {
        int black = 0;
        for (int x = 0; x < 800; ++x) {
            const plat::Argb p = shot::At(slide, x, y);
            black += std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) < 40;
        }
        EXPECT_EQ(black, 0) << "black pixels on row " << y << " mid-slide";
    }
    // In play, both pictures show their whole lower edge (their frame's dark wood, two pixels up
    // from the right picture's bottom), and the score frame stands below them.
    const plat::Image play = shot::Read(shot::Path("game3-play"));
    shot::Sheets& sheets = shot::WorldSheets();
    const int pair = 61; // the pair the run's seed picks
    ASSERT_EQ(sheets.DrawnAnimation(play, "G_3_BG_2_" + std::to_string(pair) + ".txt", 400, 0), 0)
        << "the right picture in place";
    const shot::Box right = sheets.Covers("G_3_BG_2_" + std::to_string(pair) + ".txt", 0, 400, 0);
    const int edge = right.y + right.h - 2;
    std::vector<int> covered;
    for (int x = 4; x < 796; x += 2)
        if (!shot::Near(shot::At(play, x, edge), qvart::palette::kWoodDark)) covered.push_back(x);
    EXPECT_TRUE(covered.empty()) << covered.size() << " points of the pictures' lower edge (y " << edge
                                 << ") covered, from x " << covered.front() << " to " << covered.back();
    EXPECT_GE(sheets.Covers("G_3_005.txt", 0, 331, 503).y, right.y + right.h)
        << "the score frame on a picture";
}

TEST(MiniGamesShot, TheSumsGameShowsItsRobotNotAPlayersFace)
{
    // The face a wrong answer hits (at 15, 180, whole or hit) is the game's robot, the same for
    // every player: its metal crown, and no skin on it.
    const plat::Image play = shot::Read(shot::Path("game5-play"));
    const int face = shot::WorldSheets().DrawnAnimation(play, "G_5_020.txt", 15, 180);
    const int hit = shot::WorldSheets().DrawnAnimation(play, "G_5_021.txt", 15, 180);
    EXPECT_TRUE(face == 0 || hit == 0) << "no face at (15, 180)";
    EXPECT_GE(shot::PixelsNear(play, 15 + 40, 180 + 46, 80, 16, samplecast::kSumsRobotMetal),
              80 * 16 * 8 / 10);
    EXPECT_EQ(shot::PixelsNear(play, 15 + 20, 180 + 40, 120, 130, qvart::palette::kSkins[0]), 0);
}

// The hearts of a health bar drawn at (x, y), 190 x 30: those in the full heart's red.
int FullHearts(const plat::Image& shot, int x, int y)
{
    return shot::PixelsNear(shot, x, y, 190, 30, 0xFFE04868);
}

TEST(MiniGamesShot, AKnockedOutFightersBarShowsNoFullHeart)
{
    // The player knocked out (health 0), the computer with health left: the player's row has no
    // full heart, the computer's shows as many as its bar's animation says.
    const plat::Image ko = shot::Read(shot::Path("game6-knockout"));
    EXPECT_EQ(FullHearts(ko, 117, 65), 0) << "the knocked-out player's hearts";
    EXPECT_EQ(shot::WorldSheets().DrawnAnimation(ko, "G_6_046.txt", 117, 65), 0);
    const int left = shot::WorldSheets().DrawnAnimation(ko, "G_6_056.txt", 492, 65);
    EXPECT_TRUE(left >= 1 && left <= 10) << left;
    EXPECT_GT(FullHearts(ko, 492, 65), 0) << "the computer's " << left << " hearts";
}

TEST(MiniGamesShot, TheQuizSignStandsBesideTheAnswersNotOverThem)
{
    // The sign of answer k is drawn at (90 + 300 (k % 2), 470 + 40 (k / 2)); the answers are written
    // from (125 + 290 (k % 2), 495 + 35 (k / 2)), 20 px high, up to their box's key. Neither sign, at
    // any of the four places, lies over an answer; the screenshot shows one of them.
    shot::Sheets& sheets = shot::WorldSheets();
    const plat::Image play = shot::Read(shot::Path("game4-play"));
    int shown = 0;
    for (const char* key : {"G_4_003.txt", "G_4_004.txt"})
        for (int k = 0; k < 4; ++k) {
            const int x = 90 + 300 * (k % 2), y = 470 + 40 * (k / 2);
            shown += sheets.DrawnAnimation(play, key, x, y) == 0;
            const shot::Box sign = sheets.Covers(key, 0, x, y);
            for (int a = 0; a < 4; ++a) {
                const shot::Box text{125 + 290 * (a % 2), 495 + 35 * (a / 2), 230, 20};
                const bool apart = sign.x + sign.w <= text.x || text.x + text.w <= sign.x ||
                                   sign.y + sign.h <= text.y || text.y + text.h <= sign.y;
                EXPECT_TRUE(apart) << key << " of answer " << k + 1 << " over answer " << a + 1;
            }
        }
    EXPECT_EQ(shown, 1) << "the sign of the answer given";
}

TEST(MiniGamesShot, TheQuizWritesEachAnswerInsideItsBox)
{
    // The answers of the right column (the sign of the answer given may lie over the left one's):
    // the white text stands in the middle of its box's height, clear of its left edge. The box's
    // edges are where its fill ends: up and down from a point right of the text, to the left
    // from beside the text on its middle row.
    const plat::Image play = shot::Read(shot::Path("game4-play"));
    for (const Point at : {Point{415, 495}, Point{415, 530}}) {
        const shot::Box text = shot::Extent(play, {at.x - 10, at.y - 10, 280, 40}, 0xFFFFFFFF);
        ASSERT_GT(text.w, 0) << "no answer at " << at.x << "," << at.y;
        const int fx = at.x + 200, fy = text.y + text.h / 2;
        const plat::Argb fill = shot::At(play, fx, fy);
        const auto edge = [&](int x, int y, int dx, int dy) {
            while (shot::Near(shot::At(play, x + dx, y + dy), fill, 10)) x += dx, y += dy;
            return dx ? x : y; // the last pixel of the fill
        };
        const int top = text.y - edge(fx, fy, 0, -1), bottom = edge(fx, fy, 0, 1) - (text.y + text.h - 1);
        const int left = text.x - edge(text.x - 6, fy, -1, 0);
        EXPECT_GE(left, 8) << "the answer at " << at.x << "," << at.y << " against its box's left edge";
        EXPECT_GE(std::min(top, bottom), 4)
            << "the answer at " << at.x << "," << at.y << ": " << top << " px above, " << bottom << " below";
        EXPECT_LE(std::abs(top - bottom), 4)
            << "the answer at " << at.x << "," << at.y << ": " << top << " px above, " << bottom << " below";
    }
}

TEST(MiniGamesShot, EachResultScreenShowsTheResultTheGameHandsBack)
{
    for (int game = 1; game <= 5; ++game) {
        const std::string name = "game" + std::to_string(game) + "-result";
        int result = TracedResult(game);
        ASSERT_GE(result, 0) << "no result of game " << game;
        std::vector<shot::Drawn> drawn = {{Key(game, 13), 140, 140, 0, "the result panel"}};
        // The digits from the units leftwards, 60 apart.
        for (int i = 0; i == 0 || result > 0; ++i, result /= 10)
            drawn.push_back({Key(game, 14), 500 - 60 * i, 300, result % 10, "digit " + std::to_string(i)});
        drawn.push_back(
            {Key(game, 14), 500 - 60 * static_cast<int>(drawn.size() - 1), 300, -1, "no further digit"});
        shot::Check(name, drawn);
    }
    // The duel against the computer: its banner says won (result 1), lost (2) or drawn (0).
    const int outcome = TracedResult(6);
    ASSERT_GE(outcome, 0);
    shot::Check("game6-result", {{"G_6_057.txt", 222, 259,
                                  outcome == 1   ? 0
                                  : outcome == 2 ? 1
                                                 : 4,
                                  "the outcome's banner"}});
}

TEST(MiniGamesShot, TheOpeningBannerTintsTheGameAndNamesItsStart)
{
    // Its bars over the top and the bottom of the game, the title between them.
    const plat::Image banner = shot::Read(shot::Path("game1-banner"));
    const plat::Image play = shot::Read(shot::Path("game1-play"));
    const auto redder = [](plat::Argb c) { return ((c >> 16) & 0xFF) > (c & 0xFF); };
    EXPECT_FALSE(redder(shot::Mean(play, 0, 0, 800, 180))) << "the sky of the game";
    EXPECT_TRUE(redder(shot::Mean(banner, 0, 0, 800, 180))) << "the upper bar";
    EXPECT_TRUE(redder(shot::Mean(banner, 0, 420, 800, 180))) << "the lower bar";
    EXPECT_GT(shot::WhitePixels(banner, 300, 265, 200, 50), 40) << "the title";
}

TEST(MiniGamesShot, TheCatchsThrowerRidesACloudAcrossTheSky)
{
    // The thrower walks the sky at y 65: found where its frame matches, something carries it (its
    // cloud, white under its feet), as nothing else there could.
    const plat::Image play = shot::Read(shot::Path("game1-play"));
    shot::Sheets& sheets = shot::WorldSheets();
    int at = -1;
    for (int frame = 0; frame < 2 && at < 0; ++frame)
        for (int x = 40; x <= 760; ++x) {
            const shot::Sheets::Match m = sheets.Compare(play, "G_1_015.txt", frame, x, 65);
            if (m.solid > 0 && m.matching * 10 >= m.solid * 9) {
                at = x;
                break;
            }
        }
    ASSERT_GE(at, 0) << "the thrower";
    EXPECT_TRUE(shot::Near(shot::Mean(play, at + 40, 65 + 90, 20, 6), 0xFFFFFFFF, 40)) << "under the thrower";
}

TEST(MiniGamesShot, TheDuelNamesBothPlayersKeysAndChantsOneWordABeat)
{
    // The instructions name the second player's three hand keys (the comma first) as the first
    // player's are named.
    const std::string howTo = "一號玩家 Z X C 出拳、W 打、Q 擋；二號玩家 , . / 出拳、O 打、P 擋。";
    const plat::Image panel = shot::Read(shot::Path("game6-howto"));
    EXPECT_TRUE(shot::ShowsText(panel, {100, 300, 600, 80}, howTo, qvart::FitHeight(howTo, 540, 40, 22),
                                qvart::palette::kInk))
        << "the duel's keys";
    // The third beat: the sign says its word, and the zoomed word, settled, is the same word in the
    // same letters on top of it, so the sign reads whole.
    const plat::Image chant = shot::Read(shot::Path("game6-chant"));
    const shot::Sheets::Match sign = shot::WorldSheets().Compare(chant, "G_6_035.txt", 2, 237, 270);
    EXPECT_GT(sign.matching, sign.solid * 97 / 100)
        << "the third beat's sign: " << sign.matching << " of " << sign.solid << " pixels as drawn";
}

} // namespace
