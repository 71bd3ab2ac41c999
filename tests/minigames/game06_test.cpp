// Game 6, the duel: the hands and the damage, the replayed draw, the knock-out, the end at 61 s,
// the computer's reaction for a known seed, and the result screen.
#include "FakeGameBackend.h"

#include "engine/Random.h"
#include "minigames/SmallGame06.h"
#include "minigames/SmallGameHost.h"

#include <gtest/gtest.h>

namespace {

void ToPlay(FakeGameBackend& fake, C_SmallGame06& game)
{
    fake.KeyDown(kKeyEnter);
    fake.Frame(game);
    fake.KeyUp(kKeyEnter);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kPlay; }));
}

void Tap(FakeGameBackend& fake, C_SmallGame& game, int key)
{
    fake.KeyDown(key);
    fake.Frame(game);
    fake.KeyUp(key);
}

// Two humans choose the hands, then each may react (0 none, a key otherwise); returns at the pause.
void Bout(FakeGameBackend& fake, C_SmallGame06& game, int hand1, int hand2, int react1, int react2)
{
    ASSERT_EQ(game.GetBoutState(), C_SmallGame06::kChoosing);
    if (hand1) Tap(fake, game, hand1);
    if (hand2) Tap(fake, game, hand2);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() != C_SmallGame06::kChoosing; }));
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() != C_SmallGame06::kShowingHands; }));
    if (game.GetBoutState() != C_SmallGame06::kReacting) return;
    if (react2) Tap(fake, game, react2);
    if (react1) Tap(fake, game, react1);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() != C_SmallGame06::kReacting; }));
}

void ToChoosing(FakeGameBackend& fake, C_SmallGame06& game)
{
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() == C_SmallGame06::kChoosing; }));
}

TEST(Game06Test, HandsFormACycleAndAHandBeatsNone)
{
    const int table[][3] = {{1, 3, 1}, {3, 2, 1}, {2, 1, 1}, {3, 1, 2}, {2, 3, 2},
                            {1, 2, 2}, {2, 2, 0}, {2, 0, 1}, {0, 3, 2}, {0, 0, 0}};
    for (const auto& t : table) EXPECT_EQ(C_SmallGame06::HandWinner(t[0], t[1]), t[2]) << t[0] << t[1];
}

TEST(Game06Test, HitsCostTwoThreeOrOneAndABlockOrNoReactionCostsNothing)
{
    struct Case
    {
        const char* what;
        int react1, react2;
        uint32_t health2;
        int pose2;
        const char* sound;
    } cases[] = {
        {"hit, no reaction", kKeyW, 0, 8, C_SmallGame06::kHurt, "6015.wav"},
        {"hit against a hit", kKeyW, kKeyO, 7, C_SmallGame06::kHurt, "6015.wav"},
        {"hit against a block", kKeyW, kKeyP, 9, C_SmallGame06::kBlocking, "6016.wav"},
        {"the winner blocks", kKeyQ, 0, 10, C_SmallGame06::kStanding, nullptr},
        {"no reaction in 3 s", 0, 0, 10, C_SmallGame06::kStanding, nullptr},
    };
    for (const Case& c : cases) {
        FakeGameBackend fake;
        C_SmallGame06 game;
        game.SetAgainstComputer(false);
        game.Start();
        ToPlay(fake, game);
        Bout(fake, game, kKeyZ, kKeySlash, c.react1, c.react2); // rock beats scissors: the first player wins
        EXPECT_EQ(game.GetBoutWinner(), 1) << c.what;
        EXPECT_EQ(game.GetBoutState(), C_SmallGame06::kPause) << c.what;
        EXPECT_EQ(game.GetHealth(2), c.health2) << c.what;
        EXPECT_EQ(game.GetHealth(1), 10u) << c.what;
        if (c.sound) {
            EXPECT_EQ(fake.Played(c.sound), 1) << c.what;
        }
        EXPECT_EQ(fake.Played("6015.wav") + fake.Played("6016.wav"), c.sound ? 1 : 0) << c.what;
        if (c.react1 == 0 || c.react2 == kKeyP || c.react1 == kKeyW) {
            EXPECT_EQ(game.GetPose(2), c.pose2) << c.what;
        }
        // The pause ends with the gong and a new bout.
        ToChoosing(fake, game);
        EXPECT_EQ(fake.Played("6013.wav"), 1) << c.what;
    }
}

TEST(Game06Test, ADrawnBoutIsPlayedAgainWithoutTheGong)
{
    FakeGameBackend fake;
    C_SmallGame06 game;
    game.SetAgainstComputer(false);
    game.Start();
    ToPlay(fake, game);
    Bout(fake, game, 0, 0, 0, 0);
    EXPECT_EQ(game.GetBoutState(), C_SmallGame06::kChoosing);
    EXPECT_EQ(fake.Played("6013.wav"), 0);
    // A hand against none wins the hands.
    Bout(fake, game, kKeyX, 0, 0, 0);
    EXPECT_EQ(game.GetBoutWinner(), 1);
}

TEST(Game06Test, AKnockOutEndsTheDuelWithTheOtherPlayersWin)
{
    FakeGameBackend fake;
    C_SmallGameHost host;
    host.Start(6);
    host.SetDuelAgainstComputer(false);
    auto& game = *static_cast<C_SmallGame06*>(host.GetGame(6));
    ToPlay(fake, game);
    // Each bar shows its fighter's health as its animation, the full 10 from the start.
    const auto bars = [&] {
        fake.draws.clear();
        fake.Frame(game);
        std::vector<std::string> drawn = fake.DrawsOf("G_6_046.txt");
        for (const std::string& d : fake.DrawsOf("G_6_056.txt")) drawn.push_back(d);
        return drawn;
    };
    EXPECT_EQ(bars(), (std::vector<std::string>{"G_6_046.txt 10 117,65", "G_6_056.txt 10 492,65"}));
    // The second player wins every bout with paper against rock and hits: 2 points a bout.
    for (int bout = 0; bout < 4; ++bout) {
        Bout(fake, game, kKeyZ, kKeyPeriod, 0, kKeyO);
        ToChoosing(fake, game);
    }
    EXPECT_EQ(game.GetHealth(1), 2u);
    EXPECT_EQ(bars(), (std::vector<std::string>{"G_6_046.txt 2 117,65", "G_6_056.txt 10 492,65"}));
    Bout(fake, game, kKeyZ, kKeyPeriod, kKeyW, kKeyO); // a hit against a hit: 3 more, but not below 0
    EXPECT_EQ(game.GetHealth(1), 0u);
    EXPECT_EQ(game.GetBoutState(), C_SmallGame06::kKnockOut);
    const float knockedOut = game.GetNow();
    EXPECT_EQ(bars(), (std::vector<std::string>{"G_6_046.txt 0 117,65", "G_6_056.txt 10 492,65"}));
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetPhase() == C_SmallGame::kResult; }));
    EXPECT_FLOAT_EQ(game.GetNow() - knockedOut, 2.0f);
    EXPECT_EQ(game.GetResult(), 2);
    EXPECT_EQ(game.GetResultBannerAnimation(), 3u);
    EXPECT_EQ(fake.Played("6004.wav"), 1);
    fake.draws.clear();
    fake.Frame(game);
    EXPECT_EQ(fake.DrawsOf("G_6_057.txt"), (std::vector<std::string>{"G_6_057.txt 3 222,259"}));
    // The first press ends the result screen.
    fake.ButtonDown(0);
    host.Update();
    EXPECT_TRUE(host.IsIdle());
    EXPECT_EQ(fake.Count(fake.audio, "stop sound 6004.wav"), 1);
    EXPECT_EQ(fake.Count(fake.audio, "stop sound 6005.wav"), 1);
    EXPECT_EQ(host.Finish(), 2);
}

TEST(Game06Test, AtSixtyOneSecondsEqualHealthIsADraw)
{
    for (bool computer : {true, false}) {
        FakeGameBackend fake;
        C_SmallGame06 game;
        game.Start();
        game.SetAgainstComputer(computer);
        ToPlay(fake, game);
        const float start = game.GetPhaseStart();
        // Against the computer the first player copies its hand: every bout is a draw.
        while (game.GetPhase() == C_SmallGame::kPlay) {
            if (computer && game.GetBoutState() == C_SmallGame06::kChoosing && game.GetHand(1) == 0 &&
                game.GetHand(2) != 0)
                fake.KeyDown(kKeyZ + game.GetHand(2) - 1);
            fake.Frame(game);
        }
        EXPECT_EQ(game.GetHealth(1), 10u);
        EXPECT_EQ(game.GetHealth(2), 10u);
        EXPECT_FLOAT_EQ(game.GetPhaseStart() - start, 61.0f);
        EXPECT_EQ(game.GetResult(), 0);
        EXPECT_EQ(game.GetResultBannerAnimation(), computer ? 4u : 5u);
        EXPECT_EQ(fake.Played("6004.wav") + fake.Played("6005.wav"), computer ? 0 : 1);
        ASSERT_TRUE(fake.RunUntil(game, [&] { return game.IsDone(); }));
        EXPECT_FLOAT_EQ(game.GetNow() - game.GetPhaseStart(), 10.0f);
    }
}

TEST(Game06Test, TheComputerChoosesAtOnceAndReactsAfterItsDrawnDelay)
{
    FakeGameBackend fake;
    C_SmallGame06 game;
    game.Start();
    ToPlay(fake, game);
    plat::Srand(12345);
    ReferenceRand ref(12345);
    fake.Frame(game); // the first frame of the bout: the computer's hand
    const int hand = ref.Int(1, 3);
    EXPECT_EQ(game.GetHand(2), hand);
    EXPECT_EQ(hand, 1);
    // The first player shows paper and wins: the computer should block.
    Tap(fake, game, kKeyX);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() == C_SmallGame06::kReacting; }));
    EXPECT_EQ(game.GetBoutWinner(), 1);
    const float reactStart = game.GetNow();
    fake.Frame(game);
    EXPECT_NEAR(game.GetComputerDelay(), ref.Int(50, 500) * 0.001, 1e-6);
    EXPECT_NEAR(game.GetComputerDelay(), 0.313, 1e-6);
    ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetAction(2) != C_SmallGame06::kNoAction; }));
    EXPECT_GE(game.GetNow() - reactStart, 0.313f);
    EXPECT_LE(ref.Int(1, 100), 90);
    EXPECT_EQ(game.GetAction(2), C_SmallGame06::kBlock);
    EXPECT_EQ(game.GetPose(2), C_SmallGame06::kBlocking);
}

TEST(Game06Test, TheComputerHitsAWonBoutAndBlocksALostOneNineTimesInTen)
{
    struct Case
    {
        bool computerWins;
        bool rightMove; // its draw of 1 to 100 is at most 90
        int action;
        uint32_t health1, health2;
    } cases[] = {
        {true, true, C_SmallGame06::kHit, 8, 10},
        {true, false, C_SmallGame06::kBlock, 10, 10},
        {false, true, C_SmallGame06::kBlock, 10, 10},
        {false, false, C_SmallGame06::kHit, 10, 10},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.computerWins ? "won" : "lost") + (c.rightMove ? ", right" : ", wrong");
        // The first seed whose draws (hand, delay, move) give the case's move.
        uint32_t seed = 1;
        for (;; ++seed) {
            ReferenceRand ref(seed);
            ref.Int(1, 3);
            ref.Int(50, 500);
            if ((ref.Int(1, 100) <= 90) == c.rightMove) break;
        }
        FakeGameBackend fake;
        C_SmallGame06 game;
        game.Start();
        ToPlay(fake, game);
        plat::Srand(seed);
        fake.Frame(game);
        const int hand = game.GetHand(2);
        ASSERT_NE(hand, 0) << what;
        // The first player shows the hand that the computer's beats, or the one that beats it.
        int mine = 1;
        while (C_SmallGame06::HandWinner(mine, hand) != (c.computerWins ? 2 : 1)) ++mine;
        Tap(fake, game, kKeyZ + mine - 1);
        ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() == C_SmallGame06::kReacting; }))
            << what;
        ASSERT_EQ(game.GetBoutWinner(), c.computerWins ? 2 : 1) << what;
        ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetAction(2) != C_SmallGame06::kNoAction; }))
            << what;
        EXPECT_EQ(game.GetAction(2), c.action) << what;
        EXPECT_EQ(game.GetPose(2),
                  c.action == C_SmallGame06::kHit ? C_SmallGame06::kHitting : C_SmallGame06::kBlocking)
            << what;
        // The first player does not react: only the computer's own hit after a won bout costs health.
        ASSERT_TRUE(fake.RunUntil(game, [&] { return game.GetBoutState() == C_SmallGame06::kPause; }))
            << what;
        EXPECT_EQ(game.GetHealth(1), c.health1) << what;
        EXPECT_EQ(game.GetHealth(2), c.health2) << what;
    }
}

} // namespace
