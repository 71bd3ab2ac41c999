/*
 * Checks the view by what reaches the render device: DrawLog records clears, draws and presents as
 * text, and ReadFrame gives back the finished picture. A DrawLog made before the view also catches
 * the loading frame that the constructor draws; one made after it sees only later calls. Only one
 * view can stand at a time, so each test makes its own as a local.
 */
#include "engine/Error.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Transform2D.h"
#include "engine/View.h"
#include "platform/detail/Seams.h"
#include "support/DrawLog.h"

#include <gtest/gtest.h>

namespace {

class ViewTest : public ::testing::Test
{
protected:
    // The test's view is a local and is gone by now; purging here keeps the textures of one test
    // out of the next.
    void TearDown() override { C_Texture::Purge(true); }
};

TEST_F(ViewTest, ConstructionShowsOnlyTheLoadingFrameAndShowLoadingAdvancesIt)
{
    DrawLog rec;
    C_View view;
    EXPECT_EQ(C_View::GetInstance(), &view);
    EXPECT_EQ(view.IsWindowed(), 0);
    EXPECT_TRUE(view.IsLoading());
    ASSERT_EQ(rec.log, (std::vector<std::string>{"clear 800x600 4278190080",
                                                 "draw loadinganimation-12-2-6.tga", "present"}));
    EXPECT_EQ(rec.draws[0].source, (plat::IntRect{0, 0, 128, 128}));
    EXPECT_EQ(rec.draws[0].transform, Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {545, 475}));
    EXPECT_EQ(rec.draws[0].colour, 0xFFFFFFFFu);

    plat::Image frame;
    ASSERT_TRUE(plat::ReadFrame(frame));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // The 128-pixel frame drawn at y 475 would end at 603, past the 600 rows of the
            // screen, so its last 3 rows are cut off and y needs no upper bound.
            const bool inside = x >= 545 && x < 673 && y >= 475;
            // The test picture's frame 0 is 0xFF101010 plus the column inside the frame.
            const plat::Argb want = inside ? 0xFF101010u | uint32_t(x - 545) : 0xFF000000u;
            ASSERT_EQ(frame.pixels[size_t(y) * 800 + x], want) << x << "," << y;
        }

    for (int i = 0; i < 12; ++i) view.ShowLoading();
    EXPECT_EQ(rec.draws.back().source, (plat::IntRect{0, 0, 128, 128})); // 12 steps: frame 0 again
    EXPECT_EQ(rec.draws[1].source, (plat::IntRect{128, 0, 256, 128}));
    try {
        C_View second;
        ADD_FAILURE() << "second view accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "C_View created twice");
    }
}

TEST_F(ViewTest, ADeviceThatCannotBeMadeKeepsItsTextAndSaysWhyOnItsOwnLine)
{
    ASSERT_TRUE(plat::OpenRenderDevice()); // a second device is refused
    testing::internal::CaptureStderr();
    try {
        C_View view;
        ADD_FAILURE() << "view made on a second device";
    } catch (const Error& e) {
        EXPECT_EQ(e.GetMessage(), "Init3D(): Could not create Device (no D3DDEVTYPE_HAL support?)");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // An empty reason would let the search below succeed on any newline.
    EXPECT_FALSE(plat::LastRenderError().empty());
    EXPECT_NE(said.find(plat::LastRenderError() + "\n"), std::string::npos) << said;
    EXPECT_EQ(C_View::GetInstance(), nullptr);
    // No view took this device over, so the test closes it itself; left open, it would make the
    // next view fail.
    plat::CloseRenderDevice();
}

TEST_F(ViewTest, ClearSwitchAndColourAndTheLostDevicePath)
{
    C_View view;
    view.HideLoading();
    DrawLog rec;
    view.SetClearColor(0xFF204060);
    view.Render();
    view.SetClearEnabled(0);
    view.Render();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"clear 800x600 4280303712", "present", "present"}));

    rec.log.clear();
    view.SetClearEnabled(1);
    plat::SetDeviceState(plat::DeviceState::Lost);
    view.Render(); // cleared, then the frame is skipped
    EXPECT_EQ(rec.log, (std::vector<std::string>{"clear 800x600 4280303712"}));
    rec.log.clear();
    plat::SetDeviceState(plat::DeviceState::NeedsReset);
    view.ShowLoading(); // reset, then the same frame is drawn
    EXPECT_EQ(plat::TestDeviceState(), plat::DeviceState::Ok);
    // The colour set above, 0xFF204060 or 4280303712, outlasts the reset and also clears behind
    // the loading frame, where a new view clears to black.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"clear 800x600 4280303712",
                                                 "draw loadinganimation-12-2-6.tga", "present"}));
}

} // namespace
