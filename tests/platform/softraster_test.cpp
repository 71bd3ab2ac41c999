// The software device's rows drawn span by span (opaque runs copied, transparent ones skipped,
// mixed ones blended) against blending every texel, on pictures with every kind of row and through
// every kind of draw: moved by whole and by part pixels, clipped at each edge, a frame of a sheet,
// stretched, shrunk, mirrored, rotated, and modulated in colour and alpha.
#include "engine/Transform2D.h"
#include "platform/headless/SoftRaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::Argb;
using plat::soft::RowSpans;

constexpr float kPi = 3.14159265358979f;
constexpr int kW = 48;
constexpr int kH = 24;
// The surface drawn on: small, so that every edge is near.
constexpr int kSurfaceW = 256;
constexpr int kSurfaceH = 160;

Argb Texel(uint32_t alpha, int x, int y)
{
    return (alpha << 24) | (uint32_t(x * 5) << 16) | (uint32_t(y * 9) << 8) | uint32_t((x ^ y) * 3 & 0xFF);
}

// One row of each kind, top to bottom: transparent, opaque, mixed, a diamond's row (transparent,
// a blended edge, opaque, an edge, transparent), scattered alpha, short gaps and short opaque
// runs, and alternating long runs of all three.
std::vector<Argb> Picture()
{
    std::vector<Argb> px(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t a = 0;
            switch (y % 8) {
            case 0:
                a = 0;
                break;
            case 1:
                a = 255;
                break;
            case 2:
                a = 1 + uint32_t(x * 37 % 253);
                break;
            case 3: {
                const int half = kW / 2, reach = 4 + y;
                const int d = x < half ? half - 1 - x : x - half;
                a = d > reach ? 0 : d == reach ? 128 : 255;
                break;
            }
            case 4:
                a = (x * 7 + y) % 5 == 0 ? 0 : (x * 13) % 3 == 0 ? 255 : 90;
                break;
            case 5:
                a = x % 6 < 2 ? 0 : x % 6 < 4 ? 255 : 200;
                break;
            case 6:
                a = x < 10 ? 255 : x < 20 ? 0 : x < 30 ? 60 : x < 40 ? 255 : 0;
                break;
            default:
                a = x % 2 ? 255 : 0;
                break;
            }
            px[size_t(y) * kW + x] = Texel(a, x, y);
        }
    return px;
}

std::vector<Argb> Background()
{
    std::vector<Argb> bg(size_t(kSurfaceW) * kSurfaceH);
    uint32_t x = 12345;
    for (Argb& p : bg) p = x = x * 1103515245u + 12345u;
    return bg;
}

TEST(SoftRasterTest, SpansSortARowIntoOpaqueMixedAndTransparentRuns)
{
    const std::vector<Argb> px = Picture();
    RowSpans spans;
    EXPECT_FALSE(spans.Ready());
    spans.Classify(px.data(), kW, kH);
    ASSERT_TRUE(spans.Ready());
    const auto row = [&](int y) {
        std::string out;
        for (const RowSpans::Span& s : spans.Row(y)) {
            out += s.opaque ? 'o' : 'm';
            out += std::to_string(s.begin);
            out += '-';
            out += std::to_string(s.end);
            out += ' ';
        }
        return out;
    };
    EXPECT_EQ(row(0), "");
    EXPECT_EQ(row(1), "o0-48 ");
    EXPECT_EQ(row(2), "m0-48 ");
    // The diamond: its blended edges, widened to blocks of four texels, around the opaque middle.
    EXPECT_EQ(row(3), "m16-20 o20-31 m31-35 ");
    // Runs shorter than four are blended with their neighbours; a short opening gap is left out
    // unless a block needs it.
    EXPECT_EQ(row(5), "m0-48 ");
    EXPECT_EQ(row(6), "o0-10 m20-32 o32-40 ");
    EXPECT_EQ(row(7), "m0-48 ");
    // A picture narrower than a block.
    const Argb narrow[3] = {0x80FFFFFF, 0xFF000000, 0x00000000};
    RowSpans small;
    small.Classify(narrow, 3, 1);
    ASSERT_EQ(small.Row(0).size(), 1u);
    EXPECT_EQ(small.Row(0)[0].begin, 0);
    EXPECT_EQ(small.Row(0)[0].end, 3);
    EXPECT_FALSE(small.Row(0)[0].opaque);
    spans.Clear();
    EXPECT_FALSE(spans.Ready());
}

TEST(SoftRasterTest, SpanDrawnQuadsArePixelForPixelTheBlendedOnes)
{
    const std::vector<Argb> px = Picture();
    RowSpans spans;
    spans.Classify(px.data(), kW, kH);
    struct Case
    {
        const char* name;
        plat::Transform2D m;
        plat::IntRect src;
    };
    const plat::IntRect whole{0, 0, kW, kH};
    const Case cases[] = {
        {"whole pixels", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {100, 50}), whole},
        {"part pixels", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {100.3f, 50.7f}), whole},
        {"half pixels", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {-0.5f, 0.5f}), whole},
        {"clipped left and top", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {-17, -5}), whole},
        {"clipped right and bottom", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {237.25f, 150}), whole},
        {"a frame of a sheet", Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {150, 100}), {13, 5, 40, 19}},
        {"rows stretched", Transformation2D({0, 0}, {1, 2.5f}, {0, 0}, 0, {200, 30}), whole},
        {"stretched", Transformation2D({0, 0}, {2, 2}, {0, 0}, 0, {10, 60}), whole},
        {"shrunk", Transformation2D({0, 0}, {0.6f, 0.6f}, {0, 0}, 0, {180, 20}), whole},
        {"mirrored", Transformation2D({0, 0}, {-1, 1}, {0, 0}, 0, {250, 100}), whole},
        {"rotated", Transformation2D({0, 0}, {1, 1}, {10, 5}, kPi / 7, {120, 90}), whole},
        {"a quarter turn", Transformation2D({0, 0}, {1, 1}, {0, 0}, kPi / 2, {230, 110}), whole},
    };
    const Argb colours[] = {0xFFFFFFFF, 0xFF8040C0, 0xFFFFFF00, 0x80FFFFFF, 0xC0A0B0C0, 0x01FFFFFF};
    const std::vector<Argb> background = Background();
    for (const Case& c : cases)
        for (const Argb colour : colours) {
            std::vector<Argb> blended = background, bySpans = background;
            const plat::Vec2 corner{0, 0};
            plat::soft::DrawQuad({blended.data(), kSurfaceW, kSurfaceH}, px.data(), kW, c.src, corner, c.m,
                                 colour);
            plat::soft::DrawQuad({bySpans.data(), kSurfaceW, kSurfaceH}, px.data(), kW, c.src, corner, c.m,
                                 colour, &spans);
            EXPECT_NE(blended, background) << c.name;
            size_t differing = 0;
            for (size_t i = 0; i < blended.size(); ++i) differing += blended[i] != bySpans[i];
            EXPECT_EQ(differing, 0u) << c.name << ", colour " << std::hex << colour;
        }
}

// Every texel alpha from 0 to 255, under colours that fade and tint: each pixel is the rounded mix
// of the modulated texel and the pixel below, channel by channel, whether drawn span by span or not.
TEST(SoftRasterTest, BlendingIsTheRoundedMixOfTexelAndPixelBelow)
{
    constexpr int kW2 = 256, kH2 = 8;
    std::vector<Argb> px(size_t(kW2) * kH2);
    for (int y = 0; y < kH2; ++y)
        for (int x = 0; x < kW2; ++x)
            px[size_t(y) * kW2 + x] =
                Argb(x) << 24 | Argb(255 - x) << 16 | Argb((x * 7 + y * 31) & 0xFF) << 8 | Argb(y * 36);
    RowSpans spans;
    spans.Classify(px.data(), kW2, kH2);
    const auto round255 = [](uint32_t x) { return (x + 127) / 255; };
    const auto channel = [](Argb p, int c) { return (p >> (8 * c)) & 0xFF; };
    const std::vector<Argb> background = Background();
    for (const Argb colour : {0xFFFFFFFFu, 0xFF8040C0u, 0x80FFFFFFu, 0xC0A0B0C0u})
        for (const bool bySpans : {false, true}) {
            std::vector<Argb> out = background;
            plat::soft::DrawQuad({out.data(), kSurfaceW, kSurfaceH}, px.data(), kW2, {0, 0, kW2, kH2}, {0, 0},
                                 Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, {0, 3}), colour,
                                 bySpans ? &spans : nullptr);
            int wrong = 0;
            for (int y = 0; y < kH2; ++y)
                for (int x = 0; x < kSurfaceW; ++x) {
                    const Argb t = px[size_t(y) * kW2 + x], below = background[size_t(y + 3) * kSurfaceW + x];
                    Argb m = 0;
                    for (int c = 0; c < 4; ++c) m |= round255(channel(t, c) * channel(colour, c)) << (8 * c);
                    const uint32_t a = m >> 24;
                    Argb expected = 0;
                    for (int c = 0; c < 4; ++c)
                        expected |= round255(channel(m, c) * a + channel(below, c) * (255 - a)) << (8 * c);
                    wrong += out[size_t(y + 3) * kSurfaceW + x] != expected;
                }
            EXPECT_EQ(wrong, 0) << "colour " << std::hex << colour << (bySpans ? " by spans" : "");
        }
}

} // namespace
