// Frames per second of the headless software device drawing N alpha-blended 64 x 64 sprites with
// the sprite batch, against the same scene drawn with plain SDL_RenderCopy calls, in one run.
#include "baseline/RenderBaseline.h"
#include "engine/Random.h"
#include "engine/Transform2D.h"
#include "platform/Headless.h"
#include "platform/Render.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The initialiser exists for its side effect: it selects headless mode during static
// initialisation, ahead of the benchmarks opening a device.
const bool kHeadless = [] {
    plat::SetHeadless(true);
    return true;
}();

// An opaque middle with a border that fades out over 8 pixels, so that blending meets transparent,
// partial and full alpha.
plat::Image SpritePicture()
{
    plat::Image img{64, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distance to the nearest side: x = 3, y = 20 gives 3 and so alpha 96. Distance 7
            // gives 224; at 8 the product would be 256, which no longer fits the alpha byte, hence
            // the fixed 0xFF from there on.
            const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
            const plat::Argb a = edge >= 8 ? 0xFF : static_cast<plat::Argb>(edge * 32);
            img.pixels.push_back((a << 24) | static_cast<plat::Argb>((x * 4) << 16 | (y * 4) << 8 | 0x80));
        }
    return img;
}

std::vector<plat::Vec2> Positions(int count)
{
    // The fixed seed gives both benchmarks the same positions for the same count. The ranges, 0 to
    // 735 across and 0 to 535 down, keep each 64-pixel sprite wholly on the screen.
    plat::Srand(7);
    std::vector<plat::Vec2> p;
    for (int i = 0; i < count; ++i)
        p.push_back(
            {static_cast<float>(plat::Rand() % (800 - 64)), static_cast<float>(plat::Rand() % (600 - 64))});
    return p;
}

constexpr plat::Argb kColour = 0xC0FFFFFF; // a faded white: texel alpha times 0.75

void BM_SpriteBatch(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!plat::OpenRenderDevice()) {
        state.SkipWithError(plat::LastRenderError().c_str());
        return;
    }
    {
        // The inner block ends the texture's life before the device is closed below.
        const plat::Texture sprite = plat::Texture::FromImage(SpritePicture(), "sprite-64");
        const std::vector<plat::Vec2> at = Positions(count);
        for (auto _ : state) {
            // Without clearing, the translucent sprites would blend onto the previous frame's
            // result.
            plat::ClearRect({0, 0, 800, 600}, 0xFF000000);
            plat::BeginScene();
            plat::SpriteBegin();
            for (const plat::Vec2& p : at) {
                // The transform is set anew before each draw, as every sprite has its own
                // position; scale and rotation stay neutral.
                plat::SpriteSetTransform(Transformation2D({0, 0}, {1, 1}, {0, 0}, 0, p));
                plat::SpriteDraw(sprite, {0, 0, 64, 64}, kColour);
            }
            plat::SpriteEnd();
            plat::EndScene();
            plat::Present();
        }
        // kIsRate divides the iteration count by the measured time, and one iteration is one
        // frame.
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    plat::CloseRenderDevice();
}

void BM_RenderCopyBaseline(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // Built once from the same picture, outside the timed loop, so the loop measures frames alone.
    baseline::CopyScene scene(SpritePicture());
    if (!scene.Ok()) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    const std::vector<plat::Vec2> at = Positions(count);
    for (auto _ : state) scene.Frame(at.data(), count, kColour);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// The same three counts are used for both benchmarks, so their rows compare pair by pair.
BENCHMARK(BM_SpriteBatch)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderCopyBaseline)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
