#include "engine/Transform2D.h"
#include "platform/Picture.h"
#include "platform/Render.h"
#include "platform/Window.h"
#include "support/DrawLog.h"

#include "TempDir.h"
#include "platform/detail/Seams.h"
#include "support/DrawFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr float kPi = 3.14159265358979f;

plat::Argb At(const plat::Image& img, int x, int y)
{
    return img.pixels[size_t(y) * img.width + x];
}

plat::Texture Flat(int w, int h, plat::Argb colour, const char* name)
{
    return plat::Texture::FromImage({w, h, std::vector<plat::Argb>(size_t(w) * h, colour)}, name);
}

class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError(); }
    void TearDown() override
    {
        plat::SetDrawRecorder(nullptr);
        plat::SetPresentHook({});
        plat::CloseRenderDevice();
    }
    plat::Image Frame(plat::Argb background, const std::function<void()>& draw)
    {
        return DrawFrame(background, draw);
    }
};

TEST_F(RenderTest, RotatedScaledQuadLandsWhereTheTransformSays)
{
    plat::Texture white = Flat(10, 10, 0xFFFFFFFF, "white");
    const plat::Image img = Frame(0xFF000000, [&] {
        plat::SpriteSetTransform(Transformation2D({0, 0}, {2, 1}, {0, 0}, kPi / 2, {100, 100}));
        plat::SpriteDraw(white, {0, 0, 10, 10}, 0xFFFFFFFF);
    });
    ASSERT_EQ(img.width, 800);
    int count = 0, minX = 800, maxX = -1, minY = 600, maxY = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (At(img, x, y) == 0xFFFFFFFF) {
                ++count;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(count, 200);
    EXPECT_EQ(minX, 90);
    EXPECT_EQ(maxX, 99);
    EXPECT_EQ(minY, 100);
    EXPECT_EQ(maxY, 119);

    // Texels keep their orientation: a 4 x 2 ramp turned a quarter, scaled 2, at (20, 20).
    plat::Texture ramp = plat::Texture::FromImage(
        {4,
         2,
         {0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040, 0xFF000050, 0xFF000060, 0xFF000070, 0xFF000080}},
        "ramp");
    const plat::Image turned = Frame(0xFF000000, [&] {
        plat::SpriteSetTransform(Transformation2D({0, 0}, {2, 2}, {0, 0}, kPi / 2, {20, 20}));
        plat::SpriteDraw(ramp, {0, 0, 4, 2}, 0xFFFFFFFF);
    });
    const int expect[4][8] = {{0x50, 0x50, 0x60, 0x60, 0x70, 0x70, 0x80, 0x80},
                              {0x50, 0x50, 0x60, 0x60, 0x70, 0x70, 0x80, 0x80},
                              {0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40},
                              {0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(At(turned, 16 + x, 20 + y) & 0xFF, unsigned(expect[x][y])) << x << "," << y;
    EXPECT_EQ(At(turned, 15, 20), 0xFF000000u);
    EXPECT_EQ(At(turned, 20, 20), 0xFF000000u);
    EXPECT_EQ(At(turned, 16, 28), 0xFF000000u);
}

TEST_F(RenderTest, DrawsBlendInCallOrderWithColourModulation)
{
    plat::Texture red = Flat(20, 20, 0xFFFF0000, "red");
    plat::Texture green = Flat(20, 20, 0xFF00FF00, "green");
    plat::Texture halfWhite = Flat(20, 20, 0x80FFFFFF, "halfwhite");
    const plat::Image img = Frame(0xFF0000FF, [&] {
        plat::SpriteDraw(red, {0, 0, 20, 20}, 0xFFFFFFFF, {0, 0});
        plat::SpriteDraw(green, {0, 0, 20, 20}, 0xFFFFFFFF, {10, 0});      // covers the right half of red
        plat::SpriteDraw(red, {0, 0, 20, 20}, 0x80FFFFFF, {100, 0});       // half-faded red over blue
        plat::SpriteDraw(halfWhite, {0, 0, 20, 20}, 0xFF00FF00, {200, 0}); // texel alpha times green
        plat::SpriteDraw(red, {5, 5, 10, 10}, 0xFFFFFFFF, {300, 0});       // a 5 x 5 source rectangle
    });
    EXPECT_EQ(At(img, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(At(img, 15, 5), 0xFF00FF00u);
    EXPECT_EQ(At(img, 25, 5), 0xFF00FF00u);
    EXPECT_EQ(At(img, 35, 5), 0xFF0000FFu);
    auto near = [](plat::Argb p, int r, int g, int b) {
        return std::abs(int((p >> 16) & 0xFF) - r) <= 2 && std::abs(int((p >> 8) & 0xFF) - g) <= 2 &&
               std::abs(int(p & 0xFF) - b) <= 2;
    };
    EXPECT_TRUE(near(At(img, 110, 10), 128, 0, 127)) << std::hex << At(img, 110, 10);
    EXPECT_TRUE(near(At(img, 210, 10), 0, 128, 127)) << std::hex << At(img, 210, 10);
    EXPECT_EQ(At(img, 304, 4), 0xFFFF0000u);
    EXPECT_EQ(At(img, 305, 4), 0xFF0000FFu);
    EXPECT_EQ(At(img, 304, 5), 0xFF0000FFu);
}

// A single texel stretched over a quad and a clear colour take shortcuts; the frame must be the
// one the texel-by-texel path gives.
TEST_F(RenderTest, StretchedPixelAndClearColourDrawAsEveryOtherQuad)
{
    plat::Texture pixel = Flat(1, 1, 0xC0FFFFFF, "pixel");
    plat::Texture flat = Flat(2, 2, 0xC0FFFFFF, "flat2");
    const auto stretched = [](float sx, float sy, float x, float y) {
        plat::SpriteSetTransform(Transformation2D({0, 0}, {sx, sy}, {0, 0}, 0, {x, y}));
    };
    const plat::Image one = Frame(0xFF204060, [&] {
        stretched(300, 200, 10.5f, 20);
        plat::SpriteDraw(pixel, {0, 0, 1, 1}, 0x80FF8040);
        plat::SpriteDraw(pixel, {0, 0, 1, 1}, 0x00FFFFFF); // clear: nothing changes
    });
    const plat::Image many = Frame(0xFF204060, [&] {
        stretched(150, 100, 10.5f, 20);
        plat::SpriteDraw(flat, {0, 0, 2, 2}, 0x80FF8040);
    });
    ASSERT_EQ(one.pixels.size(), many.pixels.size());
    EXPECT_TRUE(one.pixels == many.pixels);
    EXPECT_NE(At(one, 100, 100), 0xFF204060u);
    EXPECT_EQ(At(one, 5, 100), 0xFF204060u);
}

TEST_F(RenderTest, RecorderSeesEveryCallInOrderAndClearOnlyTouchesItsRectangle)
{
    DrawLog rec;
    plat::Texture t = Flat(4, 4, 0xFFFFFFFF, "menu/a-2-2-1.tga");
    plat::ClearRect({0, 0, 800, 600}, 0xFF000000);
    const plat::Image img = Frame(0xFF112233, [&] {
        const auto m = Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {7, 8});
        plat::SpriteSetTransform(m);
        plat::SpriteDraw(t, {2, 0, 4, 4}, 0x80FFFFFF);
    });
    EXPECT_EQ(rec.log, (std::vector<std::string>{"clear 800x600 4278190080", "clear 800x600 4279312947",
                                                 "draw menu/a-2-2-1.tga", "present"}));
    ASSERT_EQ(rec.draws.size(), 1u);
    EXPECT_EQ(rec.draws[0].source, (plat::IntRect{2, 0, 4, 4}));
    EXPECT_EQ(rec.draws[0].transform.dx, 7);
    EXPECT_EQ(rec.draws[0].colour, 0x80FFFFFFu);

    // A partial clear leaves the rest of the back buffer as it was.
    plat::ClearRect({10, 10, 20, 20}, 0xFFFFFFFF);
    plat::Present();
    plat::Image after;
    ASSERT_TRUE(plat::ReadFrame(after));
    EXPECT_EQ(At(after, 15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(At(after, 25, 25), 0xFF112233u);
    EXPECT_EQ(At(after, 9, 9), 0xFF112233u);
}

TEST_F(RenderTest, PassCallsMustPairAndNest)
{
    plat::Texture t = Flat(2, 2, 0xFFFFFFFF, "t");
    EXPECT_FALSE(plat::SpriteBegin()); // outside a frame
    EXPECT_FALSE(plat::SpriteDraw(t, {0, 0, 2, 2}, 0xFFFFFFFF));
    ASSERT_TRUE(plat::BeginScene());
    EXPECT_FALSE(plat::BeginScene());
    ASSERT_TRUE(plat::SpriteBegin());
    EXPECT_FALSE(plat::EndScene()); // the pass is still open
    EXPECT_FALSE(plat::SpriteDraw(plat::Texture(), {0, 0, 2, 2}, 0xFFFFFFFF));
    EXPECT_TRUE(plat::SpriteEnd());
    EXPECT_TRUE(plat::EndScene());
    EXPECT_FALSE(plat::OpenRenderDevice()); // open already
}

TEST_F(RenderTest, LostDeviceRefusesToPresentUntilReset)
{
    plat::Texture blue = Flat(8, 8, 0xFF0000FF, "blue");
    Frame(0xFF000000, [&] { plat::SpriteDraw(blue, {0, 0, 8, 8}, 0xFFFFFFFF); });
    plat::SetDeviceState(plat::DeviceState::Lost);
    EXPECT_EQ(plat::TestDeviceState(), plat::DeviceState::Lost);
    EXPECT_FALSE(plat::ResetDevice());
    EXPECT_FALSE(plat::Present());
    plat::SetDeviceState(plat::DeviceState::NeedsReset);
    ASSERT_TRUE(plat::ResetDevice());
    EXPECT_EQ(plat::TestDeviceState(), plat::DeviceState::Ok);
    // Textures survive: the same texture draws again after the reset.
    const plat::Image img = Frame(0xFF000000, [&] {
        plat::SpriteDraw(blue, {0, 0, 8, 8}, 0xFFFFFFFF, {50, 50});
    });
    EXPECT_EQ(At(img, 53, 53), 0xFF0000FFu);
}

TEST_F(RenderTest, LockedTexturesAndFrameReadBackRules)
{
    plat::Texture t = plat::Texture::Blank(4, 2, "blank");
    plat::Argb* px = nullptr;
    int pitch = 0;
    ASSERT_TRUE(t.Lock(&px, &pitch));
    EXPECT_FALSE(t.Lock(&px, &pitch));
    EXPECT_GE(pitch, 16);
    px[1] = 0xFFFFFF00;
    px[pitch / 4 + 3] = 0xFF00FFFF;
    t.Unlock();
    int hookCalls = 0;
    plat::Image inHook;
    plat::SetPresentHook([&] {
        ++hookCalls;
        EXPECT_TRUE(plat::ReadFrame(inHook));
    });
    const plat::Image img = Frame(0xFF000000, [&] {
        plat::SpriteDraw(t, {0, 0, 4, 2}, 0xFFFFFFFF, {10, 10});
    });
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(At(inHook, 11, 10), 0xFFFFFF00u);
    EXPECT_EQ(At(img, 13, 11), 0xFF00FFFFu);
    EXPECT_EQ(At(img, 10, 10), 0xFF000000u); // transparent black over black
    // After the next frame started drawing, the presented frame read earlier is still given.
    plat::ClearRect({0, 0, 800, 600}, 0xFFFFFFFF);
    plat::Image again;
    ASSERT_TRUE(plat::ReadFrame(again));
    EXPECT_EQ(again.pixels, img.pixels);

    TempDir dir;
    const std::string path = dir / "frame.png";
    ASSERT_TRUE(plat::WritePng(path, img)) << plat::LastRenderError();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> bytes(1 << 20);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    const plat::DecodeResult back = plat::DecodePicture(bytes.data(), bytes.size());
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.image.pixels, img.pixels);
}

TEST(RenderRecordOnlyTest, WithoutADeviceARecorderStillSeesTheFrame)
{
    DrawLog rec;
    plat::Texture t = Flat(2, 2, 0xFFFFFFFF, "x.png");
    EXPECT_TRUE(plat::ClearRect({0, 0, 800, 600}, 0xFF000000));
    EXPECT_TRUE(plat::BeginScene());
    EXPECT_TRUE(plat::SpriteBegin());
    EXPECT_TRUE(plat::SpriteDraw(t, {0, 0, 2, 2}, 0xFFFFFFFF));
    EXPECT_TRUE(plat::SpriteEnd());
    EXPECT_TRUE(plat::EndScene());
    EXPECT_TRUE(plat::Present());
    EXPECT_EQ(rec.log.size(), 3u);
}

} // namespace

// Headless frames are drawn only when read back. Whatever is read, and whenever, must be the
// pixels drawing every call at once gives: across frames that clear only part of the screen,
// textures that change or go after being drawn, the window's picture read while the next frame is
// being drawn, and frames with more draws than the deferred log keeps.
TEST(DeferredDrawingTest, EveryReadGivesWhatDrawingAtOnceGives)
{
    const auto play = [](bool deferred) {
        plat::SetDeferredDrawing(deferred);
        // The window's picture needs the main window under the render device.
        EXPECT_TRUE(plat::CreateMainWindow("Quorvane", 800, 600)) << plat::MainWindowError();
        EXPECT_TRUE(plat::OpenRenderDevice()) << plat::LastRenderError();
        std::vector<plat::Image> reads;
        const auto read = [&reads] {
            reads.emplace_back();
            EXPECT_TRUE(plat::ReadFrame(reads.back()));
        };
        const auto readShown = [&reads] {
            reads.emplace_back();
            EXPECT_TRUE(plat::ReadShownPicture(reads.back())) << plat::LastRenderError();
        };
        const auto frame = PresentPass;
        plat::Texture glass = Flat(40, 30, 0x8000FF00, "glass");
        plat::Texture changing = Flat(20, 20, 0xFFFF0000, "changing");
        auto going = std::make_unique<plat::Texture>(Flat(16, 16, 0xFF0000FF, "going"));

        plat::ClearRect({0, 0, 800, 600}, 0xFF202020);
        frame([&] { plat::SpriteDraw(glass, {0, 0, 40, 30}, 0xFFFFFFFF, {100, 100}); });
        // Only part cleared: the first frame shows through the rest.
        plat::ClearRect({0, 0, 110, 110}, 0xFF804000);
        frame([&] {
            plat::SpriteSetTransform(Transformation2D({0, 0}, {1.5f, 1}, {0, 0}, kPi / 5, {300, 200}));
            plat::SpriteDraw(glass, {0, 0, 40, 30}, 0xC0FFFFFF);
        });
        read();
        // A texture drawn, then changed and drawn again in the same frame; one drawn, then gone.
        frame([&] {
            plat::SpriteDraw(changing, {0, 0, 20, 20}, 0xFFFFFFFF, {10, 300});
            plat::Argb* px = nullptr;
            int pitch = 0;
            ASSERT_TRUE(changing.Lock(&px, &pitch));
            std::fill(px, px + 20 * pitch / 4, 0x80FFFFFFu);
            changing.Unlock();
            plat::SpriteDraw(changing, {0, 0, 20, 20}, 0xFFFFFFFF, {20, 305});
            plat::SpriteDraw(*going, {0, 0, 16, 16}, 0xFFFFFFFF, {60, 300});
            going.reset();
        });
        read();
        readShown();
        // The window's picture asked for while the next frame is half drawn is still the last one.
        plat::ClearRect({0, 0, 800, 600}, 0xFF000040);
        plat::ClearRect({200, 0, 260, 600}, 0xFFFFFFFF);
        readShown();
        // A whole-screen opaque picture instead of a clear; then the same picture made see-through.
        plat::Texture backdrop = Flat(800, 600, 0xFF336699, "backdrop");
        frame([&] {
            plat::SpriteDraw(backdrop, {0, 0, 800, 600}, 0xFFFFFFFF);
            plat::SpriteDraw(glass, {0, 0, 40, 30}, 0xFFFFFFFF, {400, 300});
        });
        read();
        plat::Argb* px = nullptr;
        int pitch = 0;
        EXPECT_TRUE(backdrop.Lock(&px, &pitch));
        px[0] = 0x00000000;
        backdrop.Unlock();
        frame([&] { plat::SpriteDraw(backdrop, {0, 0, 800, 600}, 0xFFFFFFFF); });
        read();
        frame([&] {
            for (int i = 0; i < 10000; ++i)
                plat::SpriteDraw(glass, {0, 0, 1, 1}, 0xFFFFFFFF, {float(i % 800), float(i / 800 * 3)});
        });
        read();
        readShown();
        // Parts of a patterned texture, one turned, drawn before the texture changes and before it
        // goes: the log keeps the texels of each part where that part lies.
        plat::Image pattern{32, 32, std::vector<plat::Argb>(32 * 32)};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pattern.pixels[size_t(y) * 32 + x] =
                    0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x40;
        plat::Texture patterned = plat::Texture::FromImage(pattern, "patterned");
        auto patternedGoing =
            std::make_unique<plat::Texture>(plat::Texture::FromImage(pattern, "patterned-going"));
        frame([&] {
            plat::SpriteDraw(patterned, {8, 4, 24, 20}, 0xFFFFFFFF, {500, 100});
            plat::SpriteSetTransform(Transformation2D({0, 0}, {2, 2}, {8, 8}, kPi / 7, {600, 150}));
            plat::SpriteDraw(patterned, {16, 16, 32, 32}, 0xFFFFFFFF);
            plat::SpriteSetTransform(plat::Transform2D::Identity());
            plat::SpriteDraw(*patternedGoing, {3, 5, 30, 9}, 0xFFFFFFFF, {500, 300});
            plat::Argb* px = nullptr;
            int pitch = 0;
            ASSERT_TRUE(patterned.Lock(&px, &pitch));
            std::fill(px, px + 32 * pitch / 4, 0xFFFFFFFFu);
            patterned.Unlock();
            patternedGoing.reset();
        });
        read();
        plat::CloseRenderDevice();
        plat::DestroyMainWindow();
        plat::SetDeferredDrawing(true);
        return reads;
    };
    const std::vector<plat::Image> atOnce = play(false);
    const std::vector<plat::Image> deferred = play(true);
    ASSERT_EQ(atOnce.size(), deferred.size());
    for (size_t i = 0; i < atOnce.size(); ++i)
        EXPECT_TRUE(atOnce[i].pixels == deferred[i].pixels) << "read " << i << " differs";
    // The reads show what each frame drew: the changed texture over its first picture, the
    // frame before the half-drawn one, and the first frame through the partial clear.
    EXPECT_EQ(At(atOnce[1], 12, 302), 0xFFFF0000u);
    EXPECT_EQ(At(atOnce[1], 25, 310), 0xFFFF8080u);
    EXPECT_EQ(At(atOnce[1], 65, 305), 0xFF0000FFu);
    EXPECT_EQ(atOnce[3].pixels, atOnce[2].pixels);
    EXPECT_EQ(At(atOnce[4], 0, 0), 0xFF336699u);
    EXPECT_EQ(At(atOnce[5], 0, 0), 0xFF336699u); // the see-through texel leaves the picture below
    EXPECT_EQ(At(atOnce[0], 130, 125), At(atOnce[1], 130, 125));
    EXPECT_NE(At(atOnce[0], 130, 125), 0xFF202020u);
}
