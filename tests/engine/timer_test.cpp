#include "engine/Timer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The virtual clock moves only when told; each frame is one step of it and one update.
void Frame(C_Timer& timer, double seconds)
{
    plat::AdvanceVirtualClock(seconds);
    timer.Update();
}
} // namespace

TEST(TimerTest, PausedGameTimeStandsStillWhileFrameTimeRuns)
{
    C_Timer timer;
    Frame(timer, 0.5);
    const double game = timer.GetGameSeconds();
    EXPECT_DOUBLE_EQ(game, 0.5);
    g_PauseFlag = 1;
    for (int i = 0; i < 3; ++i) {
        Frame(timer, 0.25);
        EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), game);
        EXPECT_DOUBLE_EQ(timer.GetFrameSeconds(), 0.25);
    }
    g_PauseFlag = 0;
    Frame(timer, 0.125);
    EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), 0.625);
    EXPECT_EQ(timer.GetFrameCount(), 5u);
}

TEST(TimerTest, CrossedQuarterSecondsWithTenthSecondFrames)
{
    C_Timer timer;
    std::vector<int> crossed; // frame numbers, frame n ending at n / 10 s
    for (int n = 1; n <= 10; ++n) {
        Frame(timer, 0.1);
        if (timer.CrossedInterval(0.25, 0)) crossed.push_back(n);
    }
    EXPECT_EQ(crossed, (std::vector<int>{3, 5, 8, 10}));
}

TEST(TimerTest, OneLongFrameCrossesOnceAndAZeroIntervalNever)
{
    C_Timer timer;
    Frame(timer, 0.6);
    EXPECT_TRUE(timer.CrossedInterval(0.25, 0));
    EXPECT_FALSE(timer.CrossedInterval(0, 0));
    Frame(timer, 0.05);
    EXPECT_FALSE(timer.CrossedInterval(0.25, 0));
    // With an offset the multiples move: 0.48 to 0.53 (0.6 to 0.65 less 0.12) crossed 0.5.
    EXPECT_TRUE(timer.CrossedInterval(0.25, 0.12));
}

// A hurried game time runs ahead of real time by what it gained, stands still while paused as at
// the normal pace, and the frame time stays real.
TEST(TimerTest, HurriedGameTimeRunsAheadOfRealTime)
{
    C_Timer timer;
    Frame(timer, 0.5);
    timer.SetSpeed(4);
    Frame(timer, 0.25);
    EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(timer.GetFrameSeconds(), 0.25);
    EXPECT_EQ(timer.GetTicksAhead(), plat::PerformanceFrequency() * 3 / 4);
    EXPECT_TRUE(timer.CrossedInterval(1.0, 0)); // 0.5 to 1.5 crossed 1
    g_PauseFlag = 1;
    Frame(timer, 0.25);
    g_PauseFlag = 0;
    EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), 1.5);
    timer.SetSpeed(0); // held to the normal pace
    Frame(timer, 0.25);
    EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), 1.75);
    EXPECT_EQ(timer.GetTicksAhead(), plat::PerformanceFrequency() * 3 / 4);
}

// Held (a scene waiting for its reader): the game time and the scripts' clock, real time plus the
// ticks ahead, both stand still, however hurried the game is.
TEST(TimerTest, HeldGameTimeAndScriptClockStandStill)
{
    C_Timer timer;
    Frame(timer, 0.5);
    timer.SetSpeed(2);
    Frame(timer, 0.25);
    const double game = timer.GetGameSeconds();
    const int64_t script = plat::PerformanceCounter() + timer.GetTicksAhead();
    timer.SetHeld(true);
    for (int i = 0; i < 3; ++i) {
        Frame(timer, 0.25);
        EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), game);
        EXPECT_EQ(plat::PerformanceCounter() + timer.GetTicksAhead(), script);
        EXPECT_DOUBLE_EQ(timer.GetFrameSeconds(), 0.25);
    }
    timer.SetHeld(false);
    Frame(timer, 0.25);
    EXPECT_DOUBLE_EQ(timer.GetGameSeconds(), game + 0.5);
    EXPECT_EQ(plat::PerformanceCounter() + timer.GetTicksAhead(), script + plat::PerformanceFrequency() / 2);
}
