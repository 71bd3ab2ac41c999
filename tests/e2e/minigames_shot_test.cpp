// The screenshots of the six mini-games (checks/qvplay_minigames.cmake): in play, each game's
// panels stand in place with a digit of its clock and of its score; on the result screen, the
// result panel shows the score that the game handed back (the trace's "result N R"), game 6 its
// outcome banner.
#include "ShotProbe.h"
#include "TraceLines.h"

#include <gtest/gtest.h>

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

} // namespace
