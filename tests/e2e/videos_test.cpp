// The engine's video states in the whole running game: the start-up videos, the credits and the
// quit state, on the sample world's videos.
#include "engine/EngineStates.h"
#include "engine/Model.h"
#include "game/MainLoop.h"

#include "platform/FrameHooks.h"
#include "platform/Render.h"
#include "platform/Trace.h"
#include "platform/Video.h"
#include "platform/Window.h"

#include "TempDir.h"

#include "PictureDatabase.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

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
    // Frame 20: the second video opened in frame 14, so its sixth picture is shown.
    plat::Image shot;
    plat::SetAfterPresentHook([&](int frame) {
        if (frame == 20) plat::ReadFrame(shot);
    });
    QuitAfter(21);
    ASSERT_EQ(RunGame({}), 0);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    // The video's pictures as the decoder gives them; the screen shows them scaled by 1.5625.
    auto video = plat::VideoDecoder::Open("anm/mileslogo.bik", false);
    ASSERT_TRUE(video);
    const int w = video->Width(), h = video->Height();
    std::vector<std::vector<uint32_t>> pictures;
    for (std::vector<uint32_t> p(size_t(w) * h); video->DecodeFrame(p.data(), w * 4, w, h);)
        pictures.push_back(p);
    ASSERT_GE(pictures.size(), 7u);
    // How far the screen is from a picture, over a grid of points in the middle of the video's pixels.
    auto distance = [&](const std::vector<uint32_t>& picture) {
        long sum = 0;
        for (int y = 4; y < h; y += 8)
            for (int x = 4; x < w; x += 8) {
                const uint32_t a = picture[size_t(y) * w + x];
                const uint32_t b = shot.pixels[size_t((y + 0.5) * 1.5625) * 800 + size_t((x + 0.5) * 1.5625)];
                for (int shift : {0, 8, 16}) sum += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
            }
        return sum;
    };
    const long sixth = distance(pictures[5]);
    EXPECT_LT(sixth, distance(pictures[4]));
    EXPECT_LT(sixth, distance(pictures[6]));
    EXPECT_LT(sixth, distance(pictures[0]));
    // The picture covers the whole screen: its far corner is the video's, not the black clear colour.
    EXPECT_EQ(shot.pixels[599 * 800 + 799], pictures[5][size_t(h - 1) * w + (w - 1)]);
    EXPECT_NE(shot.pixels[599 * 800 + 799], 0xFF000000u);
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
