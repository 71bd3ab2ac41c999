// The engine's video states in the whole running game: the start-up videos, the credits and the
// quit state, on the sample world's videos.
#include "engine/EngineStates.h"
#include "engine/MainLoop.h"
#include "engine/Model.h"

#include "platform/FrameHooks.h"
#include "platform/Render.h"
#include "platform/Trace.h"
#include "platform/Window.h"

#include "TempDir.h"

#include "PictureDatabase.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <filesystem>

void WriteSampleWorldMedia(const std::string& dir);

namespace {

// Asks for state `next` in its first update.
class C_Jump : public C_GameState
{
public:
    explicit C_Jump(int next) : next(next) {}
    void Update() override
    {
        if (next) C_Model::GetInstance()->ChangeState(next);
        next = 0;
    }

private:
    int next;
};

class VideosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteSampleWorldMedia(dir.Path());
        // the pictures the engine draws from start-up on
        ASSERT_EQ(qvtools::WritePictureDatabase(dir.Path(), qvtools::EnginePictures()), "");
        std::filesystem::current_path(dir.Path());
        plat::ClearMessages();
        plat::ResetFrames();
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            std::string k = kind;
            if (k == "request" || k == "state")
                traced.push_back(std::to_string(plat::CurrentFrame()) + " " + k + " " + text);
        });
    }
    void TearDown() override
    {
        C_Model::SetStateFactoriesForTest({});
        plat::SetTraceSink(nullptr);
        plat::SetAfterPresentHook(nullptr);
        plat::SetAfterFrameHook(nullptr);
        plat::ResetFrames();
        plat::ClearMessages();
        std::filesystem::current_path(previous);
    }
    static void QuitAfter(int last)
    {
        plat::SetAfterFrameHook([last](int frame) {
            if (frame == last) plat::PostQuit();
        });
    }
    // The first frame that asked for `id`, or 0.
    int FirstRequest(int id) const
    {
        for (const std::string& line : traced)
            if (line.ends_with(" request " + std::to_string(id))) return std::stoi(line);
        return 0;
    }

    std::filesystem::path previous = std::filesystem::current_path();
    TempDir dir;
    std::vector<std::string> traced;
};

TEST_F(VideosTest, StartUpVideosPlayInTurnThenTheTitleIsRequested)
{
    // Each video takes a frame to open and one frame per picture: 12 + 1, three times, then 24 + 1.
    QuitAfter(70);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(FirstRequest(3), 64);
}

TEST_F(VideosTest, WithoutTheVideoFolderTheTitleFollowsAtOnce)
{
    std::filesystem::remove_all("anm");
    QuitAfter(12);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(FirstRequest(3), 8);
}

TEST_F(VideosTest, AFrameMidVideoShowsThatVideosPicture)
{
    // Frame 20: the second video (green) opened in frame 14, so its sixth picture is shown.
    plat::Image shot;
    plat::SetAfterPresentHook([&](int frame) {
        if (frame == 20) plat::ReadFrame(shot);
    });
    QuitAfter(21);
    ASSERT_EQ(RunGame({}), 0);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    auto at = [&](int x, int y) { return shot.pixels[y * 800 + x]; };
    EXPECT_EQ(at(700, 300), 0xFF20A040u);
    EXPECT_EQ(at(799, 599), 0xFF20A040u); // the picture covers the whole screen
    // The frame number "6", drawn white from (16, 16) in cells of 8, scaled by 1.5625.
    EXPECT_EQ(at(int((16 + 2 * 8 + 4) * 1.5625), int((16 + 4) * 1.5625)), 0xFFFFFFFFu);
}

TEST_F(VideosTest, CreditsVideoIsOpenedOnceAndLeadsToTheTitle)
{
    C_Model::SetStateFactoriesForTest({{2, [] { return new C_Jump(6); }},
                                       {3, [] { return new C_Jump(0); }},
                                       {6, [] { return new C_AviEndState(); }}});
    QuitAfter(40);
    ASSERT_EQ(RunGame({}), 0);
    // Opened in frame 2's input step, its 24 pictures decoded in frames 2 to 25: had it been opened
    // again later it would start over and end later.
    EXPECT_EQ(FirstRequest(3), 25);
}

TEST_F(VideosTest, QuitStateEndsTheRunWithExitCodeZero)
{
    C_Model::SetStateFactoriesForTest({{2, [] { return new C_Jump(7); }}, {7, [] { return new C_Quit(); }}});
    int presented = 0;
    plat::SetAfterPresentHook([&](int frame) { presented += frame >= 1; });
    QuitAfter(100);
    EXPECT_EQ(RunGame({}), 0);
    EXPECT_EQ(traced, (std::vector<std::string>{"0 state 2", "1 request 7", "1 state 7"}));
    EXPECT_LE(plat::CurrentFrame(), 2);
    EXPECT_EQ(presented, 0) << "the frame of the switch is not drawn, and the loop ends after it";
}

} // namespace
