// Game 1, catch the falling items: the timetables, the player's input and movement, catching and
// the stun, the thrower's use of the generator, and a whole game through the host.
#include "FakeGameBackend.h"

#include "minigames/SmallGame01.h"
#include "minigames/SmallGame01Player.h"
#include "minigames/SmallGame01Thrower.h"
#include "minigames/SmallGameHost.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

// Each table is probed on both sides of its steps, so a boundary moved by one value fails here.
TEST(Game01Test, ThrowRateAndItemKindTables)
{
    FakeGameBackend fake;
    C_SmallGame01_Thrower thrower;
    // Pairs of play time in seconds and throws per second. The rate jumps from 4 at 39.9 s to 25
    // at 40 s and drops to 3 at 45 s; before 0 and from 50 s on it is 0, so nothing is thrown.
    const std::pair<float, int> rates[] = {{-0.1f, 0}, {0, 2},     {9.9f, 2},  {10, 2},
                                           {20, 3},    {39.9f, 4}, {40, 25},   {44.9f, 25},
                                           {45, 3},    {48, 1},    {49.9f, 1}, {50, 0}};
    for (auto [t, rate] : rates) EXPECT_EQ(thrower.GetThrowRate(t), rate) << t;
    // The draw is cut into bands of 35, 25, 15, 5 and 20 values for kinds 0 to 4. A draw of 100
    // lies past the last band and gives kind 0.
    const std::pair<uint32_t, int> kinds[] = {{0, 0},  {34, 0}, {35, 1}, {59, 1}, {60, 2}, {74, 2},
                                              {75, 3}, {79, 3}, {80, 4}, {99, 4}, {100, 0}};
    for (auto [r, kind] : kinds) EXPECT_EQ(thrower.PickItemKind(r), kind) << r;
}

TEST(Game01Test, CatchesScoreStunAndReuseTheFirstPopup)
{
    FakeGameBackend fake;
    C_SmallGame01_Player player;
    player.Start();
    // Sixteenths of a second are exact in binary, so the time comparisons below need no tolerance.
    fake.seconds = 0.0625;
    player.Update();
    for (int kind = 0; kind < 4; ++kind) EXPECT_TRUE(player.Catch(kind));
    // Kinds 0 and 3 together add the 105 points seen below (270 - 165) and kind 1 is worth 10,
    // which leaves 50 for kind 2.
    EXPECT_EQ(player.GetScore(), 165);
    EXPECT_EQ(fake.Played("6007.wav"), 4);
    EXPECT_EQ(player.GetBody().GetAnimation(), 2u);
    EXPECT_TRUE(player.Catch(0)); // the fifth pop-up
    fake.seconds = 0.125;
    player.Update();
    EXPECT_TRUE(player.Catch(3)); // all five rise: pop-up 0 starts again
    // The first catch started this pop-up at 0.0625 s, so the later start time shows that it was
    // taken again.
    EXPECT_FLOAT_EQ(player.GetPopup(0).startTime, 0.125f);
    EXPECT_EQ(player.GetPopup(0).kind, 3);
    EXPECT_EQ(player.GetScore(), 270);

    // Kind 4 is accepted like a catch but adds no points and starts the stun at 0.125 s. Until
    // 3.125 s each further Catch is refused, whatever the kind.
    EXPECT_TRUE(player.Catch(4));
    EXPECT_EQ(fake.Played("6008.wav"), 1);
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kStunned);
    EXPECT_FALSE(player.Catch(3));
    EXPECT_FALSE(player.Catch(4));
    EXPECT_EQ(player.GetScore(), 270);
    // The stun ends exactly 3 s after it began, not a frame earlier.
    fake.seconds = 3.0625;
    player.Update();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kStunned);
    fake.seconds = 3.125;
    player.Update();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kStanding);
}

TEST(Game01Test, WalksByTheKeysOrTheMouseAndStopsShortOfTheEdges)
{
    FakeGameBackend fake;
    C_SmallGame01_Player player;
    player.Start();
    // Update has to see a key's new state before AfterFrame ages it: a released key counts as
    // released for one frame and as up from the next.
    auto frame = [&] {
        fake.seconds += 1.0 / 16;
        player.Update();
        fake.AfterFrame();
    };
    fake.KeyDown(kKeyLeft);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kWalkingLeft);
    // The walk stops at the limit but the state stays walking. The limits lie evenly about the
    // middle: 56 + 744 = 800.
    EXPECT_DOUBLE_EQ(player.GetCenter().x, 56);
    // Right pressed while Left is held walks right; releasing Right stands, Left still held.
    fake.KeyDown(kKeyRight);
    frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kWalkingRight);
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_DOUBLE_EQ(player.GetCenter().x, 744);
    fake.KeyUp(kKeyRight);
    frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kWalkingRight); // released is not yet up
    frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kStanding);
    // 0 is the state of a key held down: Left has been down since the start of the test.
    EXPECT_EQ(fake.GetKeyState(kKeyLeft), 0);

    // With a mouse button down the buttons stand for the keys: button 1 is Right.
    fake.KeyUp(kKeyLeft);
    frame();
    fake.ButtonDown(0);
    frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kWalkingLeft);
    fake.ButtonUp(0);
    frame();
    frame();
    EXPECT_EQ(player.GetMoveState(), C_SmallGame01_Player::kStanding);
}

TEST(Game01Test, ThrowerDrawsFromTheGeneratorInItsOrderAndSkipsThrowsWithoutIdleItems)
{
    FakeGameBackend fake;
    fake.counter = 0x100000000LL + 777; // only the low 32 bits seed
    C_SmallGame01_Thrower thrower;
    // The reference generator must make the same draws in the same order as the thrower; one draw
    // too many or too few shifts all later values.
    ReferenceRand ref(777);
    thrower.Start();
    int throws = 0;
    for (int frame = 1; frame <= 16; ++frame) { // one walking step a frame, a throw every 0.5 s
        fake.seconds += 1.0 / 16;
        thrower.Update();
        ref.Int(0, 100);
        // The rate is 2 a second at this time, so a throw falls due every 8 frames of 1/16 s,
        // after that frame's walking draw.
        if (frame % 8 == 0) {
            const int kind = thrower.PickItemKind(uint32_t(ref.Int(0, 100)));
            C_MovableObject& item = thrower.GetItem(throws++);
            EXPECT_EQ(item.GetKind(), kind);
            if (kind < 4) {
                // Vertical speed is drawn before horizontal, so these two lines cannot be swapped.
                // Kind 4 is checked by its vertical speed alone, from another range.
                const int vy = ref.Int(200, 300);
                const int vx = ref.Int(-60, 250);
                EXPECT_DOUBLE_EQ(item.GetVelocity().x, vx);
                EXPECT_DOUBLE_EQ(item.GetVelocity().y, vy);
            } else {
                EXPECT_DOUBLE_EQ(item.GetVelocity().y, ref.Int(-100, 0));
            }
        }
    }
    EXPECT_EQ(throws, 2); // at 0.5 s and 1.0 s
    EXPECT_EQ(thrower.FindIdleItem(), 2);

    // With every item in the air a due throw is skipped: only the walking step draws.
    const C_Vector2 inside{400, 100};
    // Items without speed or acceleration hang in mid-air, so none becomes idle before the throw
    // due at 1.5 s.
    for (int i = 0; i < C_SmallGame01_Thrower::kItems; ++i) {
        C_MovableObject& item = thrower.GetItem(i);
        item.SetStartPosition(&inside);
        item.SetAcceleration({0, 0});
        const C_Vector2 still{0, 0};
        item.SetVelocity(&still);
        item.Launch();
    }
    for (int frame = 0; frame < 8; ++frame) {
        fake.seconds += 1.0 / 16;
        thrower.Update();
        ref.Int(0, 100);
    }
    EXPECT_EQ(thrower.FindIdleItem(), -1);
    // Equal next values prove that both generators have made the same number of draws, so the
    // skipped throw took none.
    EXPECT_EQ(plat::Rand(), ref.Next());
}

TEST(Game01Test, AnItemIsCaughtWithinThirtyPixelsOfThePlayersCentre)
{
    // Offset from the player's centre, then 1 if caught. The limit is exclusive: 29.99 is caught,
    // 30.0 is not.
    const double offsets[][2] = {{29.9, 1}, {-29.99, 1}, {30.0, 0}, {-30.5, 0}};
    for (const auto& o : offsets) {
        FakeGameBackend fake;
        C_SmallGame01_Player player;
        C_SmallGame01_Thrower thrower;
        thrower.SetPlayer(&player);
        thrower.Start();
        fake.seconds = 0.0625;
        C_MovableObject& item = thrower.GetItem(0);
        item.SetKind(1);
        item.SetAcceleration({0, 0});
        const C_Vector2 centre = player.GetCenter();
        // The position is the item's top left corner; taking off 37.5 puts its centre at the
        // wanted offset.
        const C_Vector2 at{centre.x + o[0] - 37.5, centre.y - 37.5};
        item.SetStartPosition(&at);
        item.Launch();
        // No throw is due yet at 0.0625 s, so item 0 is the only one that can score.
        thrower.Update();
        EXPECT_EQ(player.GetScore(), o[1] ? 10 : 0) << o[0];
        EXPECT_EQ(item.IsActive(), !o[1]) << o[0];
    }
}

TEST(Game01Test, AWholeGameThroughTheHostEndsAtFiftySecondsAndHandsBackTheScore)
{
    FakeGameBackend fake;
    C_SmallGameHost host;
    host.Start(1);
    auto& game = *static_cast<C_SmallGame01*>(host.GetGame(1));
    auto frame = [&] {
        fake.seconds += 1.0 / 16;
        host.Update();
        host.Render();
        fake.AfterFrame();
    };
    fake.KeyDown(kKeySpace);
    frame();
    while (game.GetPhase() != C_SmallGame::kPlay) frame();
    const float playStart = game.GetPhaseStart();
    // Walk to and fro under the throws.
    int n = 0;
    // One round is 64 frames, or 4 s: 20 frames left, 12 standing, 20 right, 12 standing.
    while (game.GetPhase() == C_SmallGame::kPlay) {
        if (n % 64 == 0) fake.KeyDown(kKeyLeft);
        if (n % 64 == 20) fake.KeyUp(kKeyLeft);
        if (n % 64 == 32) fake.KeyDown(kKeyRight);
        if (n % 64 == 52) fake.KeyUp(kKeyRight);
        ++n;
        frame();
    }
    EXPECT_FLOAT_EQ(game.GetPhaseStart() - playStart, 50.0f);
    const int score = game.GetPlayer().GetScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(fake.Played("6003.wav"), 1);
    EXPECT_GT(fake.Played("6009.wav"), 45); // a tick each second
    EXPECT_EQ(fake.Count(fake.audio, "play music 2001.mp3"), 1);
    fake.ButtonDown(0);
    frame(); // ends the count-up
    // The button has to be released for a frame, so that the next press counts as a new one.
    fake.ButtonUp(0);
    frame();
    fake.ButtonDown(0);
    frame(); // ends the game
    EXPECT_TRUE(host.IsIdle());
    EXPECT_EQ(host.Finish(), score);
}

} // namespace
