// The main window as a window manager may leave it: the screen letterboxed into whatever size the
// window really has, and the mouse scaled back through the same rectangle.
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Pump()
{
    plat::Message message;
    while (plat::PeekMessage(message)) {
    }
}

plat::Argb At(const plat::Image& img, int x, int y)
{
    return img.pixels[static_cast<size_t>(y) * img.width + x];
}

constexpr plat::Argb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plat::CreateMainWindow("Quorvane", 800, 600)) << plat::MainWindowError();
        ASSERT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError();
        ASSERT_EQ(plat::OpenInput(), plat::kInputOk);
        ASSERT_EQ(plat::OpenDevice(plat::InputDevice::Mouse), plat::kInputOk);
        plat::AcquireDevice(plat::InputDevice::Mouse);
        Pump();
    }
    void TearDown() override
    {
        plat::CloseInput();
        plat::CloseRenderDevice();
        plat::DestroyMainWindow();
        plat::ClearMessages();
    }

    // A frame red all over with a green top-left and a blue bottom-right corner (20 x 20 each), as
    // the window shows it at `width` x `height`.
    static plat::Image Shown(int width, int height)
    {
        EXPECT_TRUE(plat::SetMainWindowSize(width, height));
        Pump();
        EXPECT_TRUE(plat::ClearRect({0, 0, 800, 600}, kRed));
        EXPECT_TRUE(plat::ClearRect({0, 0, 20, 20}, kGreen));
        EXPECT_TRUE(plat::ClearRect({780, 580, 800, 600}, kBlue));
        EXPECT_TRUE(plat::BeginScene());
        EXPECT_TRUE(plat::EndScene());
        EXPECT_TRUE(plat::Present());
        plat::Image shown;
        EXPECT_TRUE(plat::ReadShownPicture(shown)) << plat::LastRenderError();
        return shown;
    }
};

} // namespace

TEST(LetterboxTest, TheScreenFillsTheDrawableWithItsOwnProportions)
{
    struct Case
    {
        int width, height;
        plat::IntRect shown;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1600, 1200, {0, 0, 1600, 1200}},
        {400, 300, {0, 0, 400, 300}},
        {1280, 1024, {0, 32, 1280, 992}},
        {1920, 1080, {240, 0, 1680, 1080}},
        {801, 600, {0, 0, 800, 600}},
        {3, 2, {0, 0, 2, 2}},
        {0, 600, {}},
        {-5, -5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::LetterboxRect(c.width, c.height), c.shown) << c.width << "x" << c.height;
}

// A desktop that scales windows (HiDPI) draws the window at more pixels than its own coordinates,
// in which the pointer is reported: the letterbox is the pixels', the pointer scaled to them.
TEST(LetterboxTest, APointOfAScaledWindowLandsOnTheScreenPointDrawnUnderIt)
{
    struct Case
    {
        plat::WindowView view;
        int x, y, screenX, screenY;
    };
    const Case cases[] = {
        // Twice the pixels: 500 x 300 points, 1000 x 600 pixels; the screen at 100..900 of them.
        {{500, 300, 1000, 600}, 50, 0, 0, 0},
        {{500, 300, 1000, 600}, 449, 299, 798, 598},
        {{500, 300, 1000, 600}, 250, 191, 400, 382},
        {{500, 300, 1000, 600}, 10, 150, -80, 300}, // on a bar: beyond the screen's edge
        // One and a half: 1000 x 600 points, 1500 x 900 pixels; the screen at 150..1350 of them.
        {{1000, 600, 1500, 900}, 100, 0, 0, 0},
        {{1000, 600, 1500, 900}, 899, 599, 799, 599},
        {{1000, 600, 1500, 900}, 500, 383, 400, 383}, // the title's Load button
        {{1000, 600, 1500, 900}, 99, 0, -1, 0},
        // In whole steps at twice the pixels: 850 x 650 points, the screen 1600 x 1200 at (50, 50).
        {{850, 650, 1700, 1300, true}, 25, 25, 0, 0},
        {{850, 650, 1700, 1300, true}, 824, 624, 799, 599},
        {{850, 650, 1700, 1300, true}, 425, 408, 400, 383},
        // Whole steps at one and a half: 1100 x 700 points, 1650 x 1050 pixels, room for one step
        // (800 x 600 pixels at (425, 225)), which the window's own size would put elsewhere.
        {{1100, 700, 1650, 1050, true}, 284, 150, 1, 0},
        {{1100, 700, 1650, 1050, true}, 816, 549, 799, 598},
        {{1100, 700, 1650, 1050, true}, 550, 406, 400, 384},
        // Unscaled, as before.
        {{1920, 1080, 1920, 1080}, 240, 0, 0, 0},
        {{400, 300, 400, 300}, 2147483647, -2147483647 - 1, 1000000, -1000000},
    };
    for (const Case& c : cases) {
        const plat::WindowView& v = c.view;
        int x = -7, y = -7;
        ASSERT_TRUE(plat::ScreenPointInWindow(v, c.x, c.y, x, y));
        EXPECT_EQ(x, c.screenX) << v.width << "x" << v.height << " in " << v.pixelWidth << "x"
                                << v.pixelHeight << " at " << c.x << "," << c.y;
        EXPECT_EQ(y, c.screenY) << v.width << "x" << v.height << " in " << v.pixelWidth << "x"
                                << v.pixelHeight << " at " << c.x << "," << c.y;
    }
    int x = -7, y = -7;
    EXPECT_FALSE(plat::ScreenPointInWindow({0, 0, 0, 0}, 1, 1, x, y));
    EXPECT_FALSE(plat::ScreenPointInWindow({800, 600, 0, 600}, 1, 1, x, y));
    EXPECT_EQ(x, -7);
}

// The way back (a warp of the pointer): the first window point that lands on the screen point.
TEST(LetterboxTest, AScreenPointGoesBackToTheFirstWindowPointThatLandsOnIt)
{
    const plat::WindowView views[] = {
        {500, 300, 1000, 600},         {1000, 600, 1500, 900}, {850, 650, 1700, 1300, true},
        {1001, 601, 1502, 901},        {1024, 768, 1024, 768}, {640, 360, 1280, 720, true},
        {1100, 700, 1650, 1050, true},
    };
    const int points[][2] = {{0, 0}, {799, 599}, {400, 383}, {1, 1}, {333, 517}};
    for (const plat::WindowView& v : views)
        for (const auto& p : points) {
            int wx = 0, wy = 0, sx = 0, sy = 0;
            ASSERT_TRUE(plat::WindowPointOfScreen(v, p[0], p[1], wx, wy));
            ASSERT_TRUE(plat::ScreenPointInWindow(v, wx, wy, sx, sy));
            const std::string where = std::to_string(v.width) + "x" + std::to_string(v.height) + " in " +
                                      std::to_string(v.pixelWidth) + "x" + std::to_string(v.pixelHeight) +
                                      " for " + std::to_string(p[0]) + "," + std::to_string(p[1]);
            // Where window points are larger than screen pixels, the first lands on or just past it
            // (or is the window's last, where the next would be outside).
            if (wx < v.width - 1) {
                EXPECT_GE(sx, p[0]) << where;
            }
            if (wy < v.height - 1) {
                EXPECT_GE(sy, p[1]) << where;
            }
            int before = 0, unused = 0;
            if (wx > 0) {
                ASSERT_TRUE(plat::ScreenPointInWindow(v, wx - 1, wy, before, unused));
                EXPECT_LT(before, p[0]) << where;
            }
            if (wy > 0) {
                ASSERT_TRUE(plat::ScreenPointInWindow(v, wx, wy - 1, unused, before));
                EXPECT_LT(before, p[1]) << where;
            }
        }
    // Where a window point is a screen pixel (two steps at twice the pixels), the way back is exact.
    int wx = 0, wy = 0;
    ASSERT_TRUE(plat::WindowPointOfScreen({850, 650, 1700, 1300, true}, 400, 383, wx, wy));
    EXPECT_EQ(wx, 425);
    EXPECT_EQ(wy, 408);
    ASSERT_TRUE(plat::WindowPointOfScreen({1000, 600, 1500, 900}, 0, 0, wx, wy));
    EXPECT_EQ(wx, 100);
    EXPECT_EQ(wy, 0);
}

TEST_F(WindowTest, AWindowSmallerThanTheDesktopShowsTheWholeFrame)
{
    // Half the size: every corner of the frame is in the window.
    plat::Image shown = Shown(400, 300);
    ASSERT_EQ(shown.width, 400);
    ASSERT_EQ(shown.height, 300);
    EXPECT_EQ(At(shown, 0, 0), kGreen);
    EXPECT_EQ(At(shown, 9, 9), kGreen);
    EXPECT_EQ(At(shown, 200, 150), kRed);
    EXPECT_EQ(At(shown, 399, 299), kBlue);
    EXPECT_EQ(At(shown, 390, 290), kBlue);

    // Wider than the screen's proportions: bars left and right, the frame whole between them.
    shown = Shown(500, 300);
    ASSERT_EQ(shown.width, 500);
    EXPECT_EQ(At(shown, 49, 0), kBlack);
    EXPECT_EQ(At(shown, 50, 0), kGreen);
    EXPECT_EQ(At(shown, 449, 299), kBlue);
    EXPECT_EQ(At(shown, 450, 299), kBlack);
}

TEST_F(WindowTest, ThePointersPointInTheWindowIsMappedThroughTheSameLetterbox)
{
    // The window system reports where the pointer is (an absolute device, a warp by a scripted
    // client, a remote desktop): an absolute point and no relative part.
    plat::MouseState state;
    ASSERT_EQ(plat::ReadMouse(state), plat::kInputOk);
    struct Case
    {
        int width, height, x, y, screenX, screenY;
    };
    const Case cases[] = {
        {1024, 768, 128, 96, 100, 75},    // a 1024 x 768 desktop: no bars, 1.28 window pixels each
        {1024, 768, 1023, 767, 799, 599}, // its last pixel
        {400, 300, 10, 290, 20, 580},     // half size: a window pixel is two screen pixels
        {1920, 1080, 240, 0, 0, 0},       // bars at the sides: the frame's corner
        {1920, 1080, 100, 540, 0, 300},   // a point on a bar is held to the frame's edge
        {1600, 1280, 800, 640, 400, 300}, // bars above and below, the centre
        {1600, 1280, 800, 1270, 400, 600},
        {400, 300, 2147483647, -2147483647 - 1, 800, 0}, // absurd points are the edges
    };
    int x = 400, y = 300;
    for (const Case& c : cases) {
        ASSERT_TRUE(plat::SetMainWindowSize(c.width, c.height));
        Pump();
        plat::InjectWindowMousePosition(c.x, c.y);
        Pump();
        ASSERT_EQ(plat::ReadMouse(state), plat::kInputOk);
        x += state.x;
        y += state.y;
        EXPECT_EQ(x, c.screenX) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
        EXPECT_EQ(y, c.screenY) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    }
}
