// The software frame scaled into the window's pixels: sharp takes the pixel under each centre,
// smooth blends the two nearest along each axis and holds the edge pixels; both copy exactly at one
// pixel per pixel, write inside their rectangle only and keep nothing of one size for another.
#include "platform/headless/FrameDamage.h"
#include "platform/headless/FrameScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using plat::Argb;
using plat::soft::FrameScaler;

constexpr Argb kGuard = 0x12345678u; // the destination's pixels outside the rectangle

// A frame whose every pixel differs from its neighbours in each channel: red grows along the row,
// green down the column, blue with both; alpha varies (the written pixels are opaque all the same).
std::vector<Argb> Frame(int w, int h)
{
    std::vector<Argb> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * size_t(w) + size_t(x)] =
                (uint32_t((x * 37 + y) & 0xFF) << 24) | (uint32_t(w > 1 ? x * 255 / (w - 1) : 0) << 16) |
                (uint32_t(h > 1 ? y * 255 / (h - 1) : 0) << 8) | uint32_t((x * 53 + y * 29) & 0xFF);
    return px;
}

struct Scaled
{
    std::vector<Argb> px;
    int pitch;
    plat::IntRect to;
    Argb At(int x, int y) const { return px[size_t(to.top + y) * size_t(pitch) + size_t(to.left + x)]; }
};

// The frame scaled to w x h at (3, 2) of a destination with a margin of guard pixels all round.
Scaled Scale(FrameScaler& scaler, const std::vector<Argb>& frame, int sw, int sh, int w, int h, bool smooth)
{
    Scaled s{std::vector<Argb>(size_t(w + 7) * size_t(h + 5), kGuard), w + 7, {3, 2, 3 + w, 2 + h}};
    scaler.Scale(frame.data(), sw, sh, s.px.data(), s.pitch, s.to, smooth);
    for (int y = 0; y < h + 5; ++y)
        for (int x = 0; x < w + 7; ++x) {
            if (x >= 3 && x < 3 + w && y >= 2 && y < 2 + h) continue;
            EXPECT_EQ(s.px[size_t(y) * size_t(s.pitch) + size_t(x)], kGuard)
                << "written outside at " << x << "," << y;
        }
    return s;
}

int Channel(Argb p, int shift)
{
    return int((p >> shift) & 0xFF);
}

struct Size
{
    int sw, sh, w, h;
};
// Whole and part steps up, odd sizes, down, one pixel per pixel, a single row and column, and the
// screen at full-HD height.
const Size kSizes[] = {{4, 3, 4, 3},          {4, 3, 8, 6}, {4, 3, 7, 5},  {5, 3, 9, 7},
                       {3, 5, 11, 13},        {7, 5, 3, 2}, {6, 4, 5, 4},  {1, 1, 3, 2},
                       {5, 1, 12, 1},         {1, 4, 1, 9}, {8, 6, 12, 9}, {80, 60, 144, 108},
                       {800, 600, 1440, 1080}};

} // namespace

TEST(FrameScalerTest, SharpTakesThePixelUnderEachCentre)
{
    for (const Size& c : kSizes) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h);
        const std::vector<Argb> frame = Frame(c.sw, c.sh);
        FrameScaler scaler;
        const Scaled s = Scale(scaler, frame, c.sw, c.sh, c.w, c.h, false);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int fx = int(std::floor((x + 0.5) * c.sw / c.w));
                const int fy = int(std::floor((y + 0.5) * c.sh / c.h));
                ASSERT_EQ(s.At(x, y), frame[size_t(fy) * size_t(c.sw) + size_t(fx)] | 0xFF000000u)
                    << "at " << x << "," << y;
            }
        // Scaled up, the last column and row are the frame's last ones, and no frame pixel is lost.
        if (c.w >= c.sw && c.h >= c.sh) {
            EXPECT_EQ(s.At(c.w - 1, c.h - 1), frame.back() | 0xFF000000u);
            const Argb* top = &s.px[size_t(s.to.top) * size_t(s.pitch) + size_t(s.to.left)];
            for (int x = 0; x < c.sw; ++x)
                EXPECT_NE(std::find(top, top + c.w, frame[size_t(x)] | 0xFF000000u), top + c.w)
                    << "column " << x << " lost";
        }
    }
}

TEST(FrameScalerTest, WholeStepsShowEveryPixelAsABlock)
{
    const std::vector<Argb> frame = Frame(5, 3);
    FrameScaler scaler;
    for (bool smooth : {false, true}) {
        const Scaled s = Scale(scaler, frame, 5, 3, 5, 3, smooth);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(s.At(x, y), frame[size_t(y) * 5 + size_t(x)] | 0xFF000000u);
    }
    const Scaled s = Scale(scaler, frame, 5, 3, 15, 9, false);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(s.At(x, y), frame[size_t(y / 3) * 5 + size_t(x / 3)] | 0xFF000000u);
}

TEST(FrameScalerTest, SmoothBlendsBetweenCentresAndHoldsTheEdges)
{
    for (const Size& c : kSizes) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h);
        const std::vector<Argb> frame = Frame(c.sw, c.sh);
        FrameScaler scaler;
        const Scaled s = Scale(scaler, frame, c.sw, c.sh, c.w, c.h, true);
        // Where the pixel's centre falls in the frame, held to the first and last centres.
        const auto at = [](int i, int from, int to, int& first, double& part) {
            const double p = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
            first = std::min(int(p), from - 1);
            part = p - first;
        };
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int x0 = 0, y0 = 0;
                double u = 0, v = 0;
                at(x, c.sw, c.w, x0, u);
                at(y, c.sh, c.h, y0, v);
                const int x1 = std::min(x0 + 1, c.sw - 1), y1 = std::min(y0 + 1, c.sh - 1);
                const Argb got = s.At(x, y);
                ASSERT_EQ(got >> 24, 0xFFu);
                for (int shift : {0, 8, 16}) {
                    const auto f = [&](int fx, int fy) {
                        return Channel(frame[size_t(fy) * size_t(c.sw) + size_t(fx)], shift);
                    };
                    const double want = (f(x0, y0) * (1 - u) + f(x1, y0) * u) * (1 - v) +
                                        (f(x0, y1) * (1 - u) + f(x1, y1) * u) * v;
                    ASSERT_LE(std::abs(Channel(got, shift) - want), 2.0)
                        << "at " << x << "," << y << " channel " << shift;
                }
            }
        // The corners show the frame's corners exactly when scaled up.
        if (c.w >= c.sw && c.h >= c.sh) {
            EXPECT_EQ(s.At(0, 0), frame.front() | 0xFF000000u);
            EXPECT_EQ(s.At(c.w - 1, c.h - 1), frame.back() | 0xFF000000u);
        }
    }
}

TEST(FrameScalerTest, SmoothKeepsAPlainColourAndTheChannelsApart)
{
    // Two pixels, pure red and pure blue, doubled: the blend between them has no green and sums to
    // full; a plain colour stays exactly itself at any ratio.
    const std::vector<Argb> two = {0xFFFF0000u, 0xFF0000FFu};
    FrameScaler scaler;
    const Scaled s = Scale(scaler, two, 2, 1, 4, 1, true);
    EXPECT_EQ(s.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(s.At(1, 0), 0xFFBF0040u);
    EXPECT_EQ(s.At(2, 0), 0xFF4000BFu);
    EXPECT_EQ(s.At(3, 0), 0xFF0000FFu);
    const std::vector<Argb> plain(35, 0xFFC86432u);
    const Scaled p = Scale(scaler, plain, 7, 5, 13, 11, true);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(p.At(x, y), 0xFFC86432u);
}

TEST(FrameScalerTest, OneScalerServesEverySizeInTurn)
{
    // The tables kept from one size or scaling are never used for another.
    FrameScaler kept;
    const Size sizes[] = {{8, 6, 12, 9}, {8, 6, 7, 5}, {8, 6, 12, 9}, {4, 3, 12, 9}};
    for (const Size& c : sizes)
        for (bool smooth : {false, true, false}) {
            const std::vector<Argb> frame = Frame(c.sw, c.sh);
            FrameScaler fresh;
            EXPECT_EQ(Scale(kept, frame, c.sw, c.sh, c.w, c.h, smooth).px,
                      Scale(fresh, frame, c.sw, c.sh, c.w, c.h, smooth).px)
                << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h << (smooth ? " smooth" : " sharp");
        }
}

namespace {

// A frame with a few rectangles painted over: what one frame to the next changes.
void Paint(std::vector<Argb>& frame, int w, const plat::IntRect& r, Argb colour)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) frame[size_t(y) * size_t(w) + size_t(x)] = colour;
}

} // namespace

TEST(FrameScalerTest, WhatChangedScaledAloneGivesTheWholeScale)
{
    // Frame after frame, only the rectangles the damage finder gives are scaled over the picture
    // of the frame before: the picture must be the whole scale of the new frame, pixel for pixel.
    // Single pixels at the corners and edges, a band boundary, a thin line, scattered spots, the
    // whole frame, and a frame that changes nothing.
    struct Change
    {
        plat::IntRect r;
        Argb colour;
    };
    const std::vector<std::vector<Change>> frames = {
        {{{0, 0, 1, 1}, 0xFF102030u}},
        {{{79, 59, 80, 60}, 0xFFFFFFFFu}, {{0, 59, 1, 60}, 0xFF00FF00u}, {{79, 0, 80, 1}, 0xFF0000FFu}},
        {},
        {{{10, 15, 30, 17}, 0xFFAA5500u}},
        {{{3, 31, 77, 32}, 0x80FF00FFu}, {{40, 5, 41, 55}, 0xFF00FFFFu}},
        {{{5, 5, 7, 7}, 0xFF111111u}, {{60, 40, 62, 41}, 0xFF222222u}, {{20, 50, 21, 58}, 0xFF333333u}},
        {{{0, 0, 80, 60}, 0xFF445566u}},
        {{{33, 16, 34, 17}, 0xFF778899u}},
    };
    const Size sizes[] = {
        {80, 60, 144, 108}, {80, 60, 80, 60}, {80, 60, 160, 120}, {80, 60, 97, 71}, {80, 60, 50, 37}};
    for (const Size& c : sizes)
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (smooth ? " smooth" : " sharp"));
            std::vector<Argb> frame = Frame(c.sw, c.sh);
            FrameScaler scaler;
            plat::soft::FrameDamage damage;
            Scaled shown = Scale(scaler, frame, c.sw, c.sh, c.w, c.h, smooth);
            damage.Take(frame.data(), c.sw, c.sh);
            for (size_t f = 0; f < frames.size(); ++f) {
                for (const Change& change : frames[f]) Paint(frame, c.sw, change.r, change.colour);
                for (const plat::IntRect& part : damage.Find(frame.data(), c.sw, c.sh)) {
                    const plat::IntRect wrote = scaler.ScalePart(frame.data(), c.sw, c.sh, shown.px.data(),
                                                                 shown.pitch, shown.to, smooth, part);
                    // Empty where no pixel of the picture takes the part (scaled down, sharp).
                    if (wrote.Width() <= 0 || wrote.Height() <= 0) continue;
                    EXPECT_GE(wrote.left, shown.to.left);
                    EXPECT_GE(wrote.top, shown.to.top);
                    EXPECT_LE(wrote.right, shown.to.right);
                    EXPECT_LE(wrote.bottom, shown.to.bottom);
                }
                FrameScaler fresh;
                ASSERT_EQ(shown.px, Scale(fresh, frame, c.sw, c.sh, c.w, c.h, smooth).px) << "frame " << f;
            }
        }
}

TEST(FrameScalerTest, TheDamageIsWhatChangedInBandsOfRows)
{
    using plat::IntRect;
    using plat::soft::FrameDamage;
    constexpr int w = 100, h = 70, band = FrameDamage::kBand;
    std::vector<Argb> frame = Frame(w, h);
    FrameDamage damage;
    // Nothing shown yet: everything.
    EXPECT_EQ(damage.Find(frame.data(), w, h), (std::vector<IntRect>{{0, 0, w, h}}));
    EXPECT_TRUE(damage.Find(frame.data(), w, h).empty());
    // One pixel: its band, from that column to the next.
    Paint(frame, w, {37, band + 3, 38, band + 4}, 0);
    EXPECT_EQ(damage.Find(frame.data(), w, h), (std::vector<IntRect>{{37, band, 38, 2 * band}}));
    // Two spots far apart in bands that touch stay apart; a column down three bands is one; the
    // last band is as short as the frame leaves it.
    Paint(frame, w, {2, 1, 3, 2}, 0);
    Paint(frame, w, {90, band + 1, 91, band + 2}, 0);
    EXPECT_EQ(damage.Find(frame.data(), w, h),
              (std::vector<IntRect>{{2, 0, 3, band}, {90, band, 91, 2 * band}}));
    Paint(frame, w, {50, 10, 52, h}, 0xFFFFFFFFu);
    EXPECT_EQ(damage.Find(frame.data(), w, h), (std::vector<IntRect>{{50, 0, 52, h}}));
    // Forgotten, or another size: everything again.
    damage.Forget();
    EXPECT_EQ(damage.Find(frame.data(), w, h), (std::vector<IntRect>{{0, 0, w, h}}));
    EXPECT_EQ(damage.Find(frame.data(), w, h - 1), (std::vector<IntRect>{{0, 0, w, h - 1}}));
}

TEST(FrameScalerTest, TheProcessorsVectorLoopsGiveThePlainLoopsPixels)
{
    // The screen at full-HD height and odd sizes whose rows end part-way through a vector.
    const Size sizes[] = {{800, 600, 1440, 1080}, {37, 23, 101, 67}, {800, 600, 800, 600}, {61, 45, 29, 17}};
    for (const Size& c : sizes)
        for (bool smooth : {false, true}) {
            const std::vector<Argb> frame = Frame(c.sw, c.sh);
            FrameScaler fast, plain(plat::soft::PlainScaleRows());
            EXPECT_EQ(Scale(fast, frame, c.sw, c.sh, c.w, c.h, smooth).px,
                      Scale(plain, frame, c.sw, c.sh, c.w, c.h, smooth).px)
                << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h << (smooth ? " smooth" : " sharp");
        }
}
