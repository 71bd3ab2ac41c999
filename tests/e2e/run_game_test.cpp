// The whole run as the entry point makes it: C_Game, the message loop with the frame hooks, the
// teardown and the exit code.
#include "RecordingStates.h"

#include "engine/AppGlobals.h"
#include "engine/Model.h"
#include "game/Game.h"
#include "game/MainLoop.h"

#include "engine/Random.h"
#include "platform/FrameHooks.h"
#include "platform/Trace.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class RunGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_stateLog.clear();
        plat::ClearMessages();
        plat::ResetFrames();
        C_Model::SetStateFactoriesForTest(RecordingStates());
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            if (std::string(kind) != "console")
                traced.push_back(std::to_string(plat::CurrentFrame()) + " " + kind + " " + text);
        });
    }
    void TearDown() override
    {
        C_Model::SetStateFactoriesForTest({});
        plat::SetTraceSink(nullptr);
        plat::ResetFrames();
        plat::ClearMessages();
    }
    static C_RecordingState& Current()
    {
        return *static_cast<C_RecordingState*>(C_Model::GetInstance()->GetCurrentState());
    }
    static void QuitAfter(int last)
    {
        plat::SetAfterFrameHook([last](int frame) {
            if (frame == last) plat::PostQuit();
        });
    }
    std::vector<std::string> traced;
};

} // namespace

TEST_F(RunGameTest, NormalQuitTearsDownAndExitsZero)
{
    plat::SetBeforeFrameHook([](int frame) {
        if (frame == 2) Current().request = 7;
    });
    QuitAfter(4);
    RunOptions options;
    options.seed = 1;
    EXPECT_EQ(RunGame(options), 0);
    EXPECT_EQ(traced, (std::vector<std::string>{"0 state 2", "2 request 7", "2 state 7"}));
    // The frame of each switch is not drawn.
    EXPECT_EQ(g_stateLog, (std::vector<std::string>{"make 2", "input 2", "update 2", "draw 2", "input 2",
                                                    "update 2", "delete 2", "make 7", "input 7", "update 7",
                                                    "draw 7", "input 7", "update 7", "draw 7", "delete 7"}));
    EXPECT_EQ(C_Game::GetInstance(), nullptr);
}

TEST_F(RunGameTest, FatalErrorInAStateIsReportedOnStderrAndExitsOne)
{
    plat::SetBeforeFrameHook([](int frame) {
        if (frame == 3) Current().throwOnUpdate = true;
    });
    QuitAfter(10);
    testing::internal::CaptureStderr();
    const int code = RunGame({});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("Engine Exception: C_RecordingState::Update(): broken\nstate.cpp\nLine 42"),
              std::string::npos)
        << err;
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back(), "3 box C_RecordingState::Update(): broken\nstate.cpp\nLine 42");
    ASSERT_FALSE(g_stateLog.empty());
    EXPECT_EQ(g_stateLog.back(), "delete 2"); // the teardown still ran
    EXPECT_EQ(C_Game::GetInstance(), nullptr);
}

TEST_F(RunGameTest, EventsOfAFrameArriveBeforeItAndCloseEndsTheLoop)
{
    std::vector<std::string> seen;
    plat::SetBeforeFrameHook([](int frame) {
        if (frame == 2) plat::PostTypedText("x");
        if (frame == 3) {
            plat::Message close;
            close.kind = plat::MessageKind::Close;
            plat::PostMessage(close);
        }
    });
    plat::SetAfterFrameHook(
        [&](int frame) { seen.push_back(std::to_string(frame) + C_Game::GetInstance()->typedText); });
    EXPECT_EQ(RunGame({}), 0);
    // Frame 3 never ran: the close posted the quit message, which the loop took first.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2x"}));
}

TEST_F(RunGameTest, SeedReplacesTheClockSeed)
{
    QuitAfter(1);
    RunOptions options;
    options.seed = 1;
    RunGame(options);
    EXPECT_EQ(plat::Rand(), 41);
}

// The window is made as the settings file keeps it, and the run's own choice of full screen or a
// window (the command line's) goes over the file's for that run only.
TEST_F(RunGameTest, TheWindowIsMadeAsTheSettingsKeepItUnlessTheRunSaysOtherwise)
{
    ASSERT_FALSE(std::filesystem::exists("Tevrin.ini"));
    {
        std::ofstream ini("Tevrin.ini", std::ios::binary);
        const char records[] =
            "Fullscreen=0\0WindowWidth=900\0WindowHeight=700\0Scaling=smooth\0WholeSteps=1";
        ini.write(records, sizeof records);
    }
    QuitAfter(1);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(plat::GetWindowChoice(), (plat::WindowChoice{false, 900, 700, true, true}));
    RunOptions fullscreen;
    fullscreen.fullscreen = true;
    plat::ResetFrames();
    QuitAfter(1);
    EXPECT_EQ(RunGame(fullscreen), 0);
    EXPECT_EQ(plat::GetWindowChoice(), (plat::WindowChoice{true, 900, 700, true, true}));
    // The player's change of the scaling in such a run is kept, the run's full screen is not; a
    // switch of the mode by the player is.
    const auto pressAt1 = [](const char* key) {
        plat::SetAfterFrameHook([key](int frame) {
            if (frame == 1) {
                plat::InjectWindowKey(key, true);
                plat::InjectWindowKey(key, false);
            }
            if (frame == 3) plat::PostQuit();
        });
    };
    const auto kept = [] {
        std::ifstream ini("Tevrin.ini", std::ios::binary);
        std::string records((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
        std::replace(records.begin(), records.end(), '\0', ' ');
        return records;
    };
    plat::ResetFrames();
    pressAt1("F9");
    EXPECT_EQ(RunGame(fullscreen), 0);
    EXPECT_EQ(plat::GetWindowChoice(), (plat::WindowChoice{true, 900, 700, false, true}));
    EXPECT_NE(kept().find("Fullscreen=0"), std::string::npos) << kept();
    EXPECT_NE(kept().find("Scaling=sharp"), std::string::npos) << kept();
    plat::ResetFrames();
    QuitAfter(1);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(plat::GetWindowChoice(), (plat::WindowChoice{false, 900, 700, false, true}));
    RunOptions window;
    window.fullscreen = false;
    plat::ResetFrames();
    pressAt1("F11");
    EXPECT_EQ(RunGame(window), 0);
    EXPECT_EQ(plat::GetWindowChoice(), (plat::WindowChoice{true, 900, 700, false, true}));
    EXPECT_NE(kept().find("Fullscreen=1"), std::string::npos) << kept();
    std::filesystem::remove("Tevrin.ini");
    // Without a settings file: full screen, sharp, any size.
    plat::ResetFrames();
    QuitAfter(1);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(plat::GetWindowChoice(), plat::WindowChoice{});
}
