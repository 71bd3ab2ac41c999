// The software frame shown full screen on a 1920 x 1080 display: the 800 x 600 frame scaled to
// 1440 x 1080, sharp and smooth, with the processor's vector loops and with the plain ones, against
// a plain copy of the 1440 x 1080 pixels (what any way of showing the picture writes at least), in
// one run. And a frame in which only the pointer moved: what changed found and scaled alone.
#include "platform/headless/FrameDamage.h"
#include "platform/headless/FrameScaler.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using plat::Argb;
constexpr int kWidth = 800, kHeight = 600, kShownWidth = 1440, kShownHeight = 1080;

std::vector<Argb> Frame()
{
    std::vector<Argb> px(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            px[size_t(y) * kWidth + size_t(x)] = 0xFF000000u | uint32_t((x * 7) & 0xFF) << 16 |
                                                 uint32_t((y * 5) & 0xFF) << 8 | uint32_t((x + y) & 0xFF);
    return px;
}

// Arguments: smooth (0 or 1), vector loops (0 or 1).
void BM_ScaleFrame(benchmark::State& state)
{
    const std::vector<Argb> frame = Frame();
    std::vector<Argb> shown(size_t(kShownWidth) * kShownHeight);
    plat::soft::FrameScaler scaler(state.range(1) ? plat::soft::FastScaleRows()
                                                  : plat::soft::PlainScaleRows());
    const plat::IntRect to{0, 0, kShownWidth, kShownHeight};
    for (auto _ : state) {
        scaler.Scale(frame.data(), kWidth, kHeight, shown.data(), kShownWidth, to, state.range(0) != 0);
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// Each frame the 32 x 32 pointer moves by 5 pixels: the damage found and only it scaled, smooth.
void BM_ScaleWhatChanged(benchmark::State& state)
{
    std::vector<Argb> frame = Frame();
    const std::vector<Argb> plain = frame;
    std::vector<Argb> shown(size_t(kShownWidth) * kShownHeight);
    plat::soft::FrameScaler scaler;
    plat::soft::FrameDamage damage;
    const plat::IntRect to{0, 0, kShownWidth, kShownHeight};
    scaler.Scale(frame.data(), kWidth, kHeight, shown.data(), kShownWidth, to, true);
    damage.Take(frame.data(), kWidth, kHeight);
    int at = 0;
    for (auto _ : state) {
        frame = plain;
        at = (at + 5) % (kWidth - 32);
        for (int y = 300; y < 332; ++y)
            std::fill_n(frame.data() + size_t(y) * kWidth + size_t(at), 32, 0xFFFFFFFFu);
        for (const plat::IntRect& part : damage.Find(frame.data(), kWidth, kHeight))
            scaler.ScalePart(frame.data(), kWidth, kHeight, shown.data(), kShownWidth, to, true, part);
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CopyShownBaseline(benchmark::State& state)
{
    const std::vector<Argb> from(size_t(kShownWidth) * kShownHeight, 0xFF336699u);
    std::vector<Argb> shown(from.size());
    for (auto _ : state) {
        std::memcpy(shown.data(), from.data(), from.size() * sizeof(Argb));
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_ScaleFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleWhatChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyShownBaseline)->Unit(benchmark::kMicrosecond);
