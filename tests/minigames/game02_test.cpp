// Games 2 and 3, find the items and spot the differences: the picture drawn from the seed, clicks
// on the regions of the hit map, the miss freeze, the click bounds, the early end after the last
// find, and the result handed back.
#include "FakeGameBackend.h"
#include "WorkFolder.h"

#include "engine/Console.h"
#include "minigames/SmallGame02.h"
#include "minigames/SmallGame03.h"
#include "minigames/SmallGameHost.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Items 1 to 10: 40 x 40 squares at (60k, 100); a stray value 11 at (60, 300).
std::string GameTwoMap()
{
    std::vector<qvtools::RegionRect> rects;
    for (int k = 1; k <= 10; ++k) rects.push_back({60 * k, 100, 40, 40, uint8_t(k)});
    rects.push_back({60, 300, 40, 40, 11});
    return qvtools::BuildRegionMap(800, 600, rects);
}

// Differences 1 to 5: 30 x 30 squares at (60k, 200) of the right picture.
std::string GameThreeMap()
{
    std::vector<qvtools::RegionRect> rects;
    for (int k = 1; k <= 5; ++k) rects.push_back({60 * k, 200, 30, 30, uint8_t(k)});
    return qvtools::BuildRegionMap(400, 600, rects);
}

// Skips the instructions and the banner.
void ToPlay(FakeGameBackend& fake, C_SmallGame& game)
{
    fake.KeyDown(kKeyEnter);
    fake.Frame(game);
    fake.KeyUp(kKeyEnter);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kPlay; }));
}

void Click(FakeGameBackend& fake, C_SmallGame& game, int x, int y)
{
    fake.mouseX = x;
    fake.mouseY = y;
    fake.ButtonDown(0);
    fake.Frame(game);
    fake.ButtonUp(0);
    fake.Frame(game);
}

TEST(Game02Test, PicksItsPictureFromTheSeedAndScoresEachItemOnce)
{
    WorkFolder folder;
    FakeGameBackend fake;
    fake.counter = 12345;
    ReferenceRand ref(12345);
    const int n = ref.Int(1, 5);
    EXPECT_EQ(n, 2);
    folder.HitMaps({{"images\\game02\\BG_" + std::to_string(n) + "_DATA.pcx", GameTwoMap()}});
    C_SmallGame02 game;
    game.Start();
    EXPECT_EQ(game.GetPicture(), n);
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_2_009.txt"), (std::vector<std::string>{"G_2_009.txt 1 85,173"}));
    // The picture of the seed is the backdrop from the first frame on and fills the screen in play.
    EXPECT_EQ(fake.DrawsOf("G_2_BG_"), (std::vector<std::string>{"G_2_BG_2.txt 0 0,0"}));
    ToPlay(fake, game);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_2_BG_"), (std::vector<std::string>{"G_2_BG_2.txt 0 0,0"}));

    Click(fake, game, 190, 110); // item 3
    Click(fake, game, 185, 135);
    EXPECT_EQ(game.GetScore(), 10);
    EXPECT_EQ(fake.Played("6011.wav"), 1);
    // A release alone is no click.
    fake.mouseX = 250;
    fake.mouseY = 110;
    fake.ButtonUp(0);
    fake.Frame(game);
    EXPECT_EQ(game.GetScore(), 10);

    // The find flies to its slot in the bottom row and stays there.
    for (int i = 0; i < 8; ++i) fake.Frame(game);
    ASSERT_EQ(game.GetFinds().size(), 1u);
    EXPECT_FALSE(game.GetFinds()[0].flying);
    EXPECT_DOUBLE_EQ(game.GetFinds()[0].position.x, 153);
    EXPECT_DOUBLE_EQ(game.GetFinds()[0].position.y, 550);
    EXPECT_DOUBLE_EQ(C_SmallGame02::SlotOf(1).x, 53);
    EXPECT_DOUBLE_EQ(C_SmallGame02::SlotOf(6).x, 506);
    EXPECT_DOUBLE_EQ(C_SmallGame02::SlotOf(10).x, 706);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_2_BG_2_ITEM_3.txt"),
              (std::vector<std::string>{"G_2_BG_2_ITEM_3.txt 0 153,550"}));
    EXPECT_EQ(fake.DrawsOf("G_2_002.txt"), (std::vector<std::string>{"G_2_002.txt 0 225,85"}));
}

TEST(Game02Test, AMissFreezesTheCursorForOneSecondAndFadesItsSign)
{
    WorkFolder folder;
    FakeGameBackend fake;
    fake.counter = 12345;
    folder.HitMaps({{"images\\game02\\BG_2_DATA.pcx", GameTwoMap()}});
    C_SmallGame02 game;
    game.Start();
    ToPlay(fake, game);

    fake.mouseX = 400;
    fake.mouseY = 400;
    fake.ButtonDown(0);
    fake.Frame(game);
    const float missAt = game.GetNow();
    EXPECT_EQ(fake.Played("6012.wav"), 1);
    EXPECT_FALSE(game.IsCursorFree());
    EXPECT_EQ(game.GetScore(), 0);
    // Moving the mouse has no effect: the pointer goes back to the miss, and clicks are not taken.
    fake.mouseX = 190;
    fake.mouseY = 110;
    fake.Frame(game);
    EXPECT_EQ(fake.mouseSets.back(), "400,400");
    EXPECT_EQ(game.GetMissAlpha(), 255);
    while (game.GetNow() - missAt < 0.75f) fake.Frame(game);
    EXPECT_EQ(game.GetMissAlpha(), 74);
    fake.ButtonDown(0);
    fake.Frame(game);
    EXPECT_EQ(game.GetScore(), 0);
    while (game.GetNow() - missAt < 1.0f) fake.Frame(game);
    EXPECT_TRUE(game.IsCursorFree());

    // Outside 22-777 by 22-539 nothing happens; the edges themselves count (a miss here).
    struct Case
    {
        int x, y;
        bool taken;
    } cases[] = {{21, 300, false},  {778, 300, false}, {400, 21, false},
                 {400, 540, false}, {22, 300, true},   {400, 539, true}};
    for (const Case& c : cases) {
        const int before = fake.Played("6012.wav");
        fake.mouseX = c.x;
        fake.mouseY = c.y;
        fake.Frame(game);
        fake.ButtonDown(0);
        fake.Frame(game);
        EXPECT_EQ(fake.Played("6012.wav") - before, c.taken ? 1 : 0) << c.x << "," << c.y;
        while (!game.IsCursorFree()) fake.Frame(game);
    }
    // A region value past the ten items is nothing.
    Click(fake, game, 70, 310);
    EXPECT_EQ(game.GetScore(), 0);
    EXPECT_FALSE(game.IsCursorFree());
}

TEST(Game02Test, TenFindsEndThePlayTwoSecondsLaterWithAHundred)
{
    WorkFolder folder;
    FakeGameBackend fake;
    fake.counter = 12345;
    folder.HitMaps({{"images\\game02\\BG_2_DATA.pcx", GameTwoMap()}});
    C_SmallGameHost host;
    host.Start(2);
    C_SmallGame& game = *host.GetGame(2);
    ToPlay(fake, game);
    // The play screen's score without leading zeros, up to the three digits of 100.
    const auto shownScore = [&] {
        fake.draws.clear();
        fake.Frame(game);
        return fake.DrawsOf("G_2_006.txt");
    };
    EXPECT_EQ(shownScore(), std::vector<std::string>{"G_2_006.txt 0 410,545"});
    const std::map<int, std::vector<std::string>> shown = {
        {1, {"G_2_006.txt 1 380,545", "G_2_006.txt 0 410,545"}},
        {9, {"G_2_006.txt 9 380,545", "G_2_006.txt 0 410,545"}},
        {10, {"G_2_006.txt 1 350,545", "G_2_006.txt 0 380,545", "G_2_006.txt 0 410,545"}},
    };
    for (int k = 1; k <= 10; ++k) {
        Click(fake, game, 60 * k + 20, 120);
        if (k < 10 && shown.count(k)) {
            EXPECT_EQ(shownScore(), shown.at(k)) << k << " found";
        }
    }
    EXPECT_EQ(game.GetScore(), 100);
    const float last = game.GetNow() - 1.0f / 16;
    EXPECT_EQ(shownScore(), shown.at(10));
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kResult; }));
    EXPECT_FLOAT_EQ(game.GetNow() - last, 2.0f);
    EXPECT_EQ(fake.Played("6003.wav"), 1);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
    host.Update();
    EXPECT_EQ(host.Finish(), 100);
}

TEST(Game02Test, AMissingHitMapLeavesEveryClickAMiss)
{
    WorkFolder folder;
    FakeGameBackend fake;
    fake.counter = 12345;
    folder.HitMaps({{"images\\game02\\other.pcx", GameTwoMap()}});
    C_Console console;
    const size_t lines = console.GetLines().size();
    C_SmallGameHost host;
    host.Start(2);
    ASSERT_FALSE(host.IsIdle());
    ASSERT_EQ(console.GetLines().size(), lines + 1); // newest first
    EXPECT_EQ(console.GetLines().front(),
              "C_SmallGamePicture::LoadRegionMap(): no hit map images/game02/BG_2_DATA.pcx in chkhit.dat");
    C_SmallGame& game = *host.GetGame(2);
    ToPlay(fake, game);
    Click(fake, game, 190, 110); // item 3 on the map that is missing
    EXPECT_EQ(game.GetScore(), 0);
    EXPECT_EQ(fake.Played("6012.wav"), 1);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
    host.Update();
    EXPECT_EQ(host.Finish(), 0);
}

TEST(Game03Test, SlidesThePicturesInAndCountsOnlyReleasesOnTheRightPicture)
{
    WorkFolder folder;
    FakeGameBackend fake;
    fake.counter = 12345;
    ReferenceRand ref(12345);
    const int n = ref.Int(1, 61);
    EXPECT_EQ(n, 15);
    folder.HitMaps({{"images\\game03\\BG_15_DATA.pcx", GameThreeMap()}});
    C_SmallGameHost host;
    host.Start(3);
    auto& game = *static_cast<C_SmallGame03*>(host.GetGame(3));
    EXPECT_EQ(game.GetPicture(), 15);
    fake.KeyDown(kKeyEnter);
    fake.Frame(game);
    fake.KeyUp(kKeyEnter);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetNow() - game.GetPhaseStart() >= 2.5f; }));
    EXPECT_NEAR(game.GetLeftPosition().x, -117.157, 0.001);
    EXPECT_NEAR(game.GetRightPosition().x, 517.157, 0.001);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kPlay; }));
    EXPECT_DOUBLE_EQ(game.GetLeftPosition().x, 0);
    EXPECT_DOUBLE_EQ(game.GetRightPosition().x, 400);

    // A press alone does nothing; the release takes the click.
    fake.mouseX = 465;
    fake.mouseY = 210;
    fake.ButtonDown(0);
    fake.Frame(game);
    EXPECT_EQ(game.GetScore(), 0);
    fake.ButtonUp(0);
    fake.Frame(game);
    EXPECT_EQ(game.GetScore(), 20);
    // The same spot on the left picture, and clicks just outside the area, are ignored.
    for (auto [x, y] : {std::pair{65, 210}, {419, 300}, {781, 300}, {600, 19}, {600, 541}}) {
        Click(fake, game, x, y);
        EXPECT_TRUE(game.IsCursorFree()) << x << "," << y;
    }
    EXPECT_EQ(game.GetScore(), 20);
    // (420, 300) reads the map at (20, 300): nothing there, a miss.
    Click(fake, game, 420, 300);
    EXPECT_FALSE(game.IsCursorFree());
    while (!game.IsCursorFree()) fake.Frame(game);

    for (int k = 2; k <= 5; ++k) Click(fake, game, 400 + 60 * k + 5, 210);
    EXPECT_EQ(game.GetScore(), 100);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(
        fake.DrawsOf("G_3_009.txt"),
        (std::vector<std::string>{"G_3_009.txt 0 44,553", "G_3_009.txt 0 76,553", "G_3_009.txt 0 108,553",
                                  "G_3_009.txt 0 140,553", "G_3_009.txt 0 172,553"}));
    const float last = game.GetNow() - 1.0f / 16; // the release before the last frame
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kResult; }));
    EXPECT_FLOAT_EQ(game.GetNow() - last, 2.0f);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
    host.Update();
    EXPECT_EQ(host.Finish(), 100);
}

} // namespace
