// A 200-character Big5 text box: the first draw, which rasterises every glyph, against the same box
// drawn again with every glyph cached. Argument 1 draws through the real (headless) renderer;
// argument 0 runs without a device, so that only the text code is measured (layout, glyph look-up
// and the sprite calls, which then return at once). The cached draw also reports the heap
// allocations and glyph rasterisations it makes per frame. Through the renderer, the cached box and
// the headless present are each measured in the same run against one full-screen 800 x 600 blit
// through the sprite batch ("x_blit": how many such blits one costs) and against one copy of a
// full-screen frame in memory ("x_copy").
#include "Ui/FontDrawer.h"

#include "platform/Render.h"
#include "support/Floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_Allocations{0};
} // namespace

// Every allocation is counted; the replacements pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// 200 different common characters (Big5 lead bytes 0xA4 and 0xA5).
std::string Text()
{
    std::string text;
    for (int i = 0; i < 200; ++i) {
        const int lead = 0xA4 + i / 157;
        const int index = i % 157;
        const int trail = index < 63 ? 0x40 + index : 0xA1 + (index - 63);
        text += static_cast<char>(lead);
        text += static_cast<char>(trail);
    }
    return text;
}

const std::string kText = Text();

bool DrawFrame(C_FontDrawer& drawer)
{
    plat::BeginScene();
    plat::SpriteBegin();
    const bool complete = drawer.DrawTextBox({20, 20}, {570, 240}, 0, kText, 0xFFFFFFFF, -1);
    plat::SpriteEnd();
    plat::EndScene();
    return complete;
}

// One frame's pixels copied once in memory.
class FrameCopy
{
public:
    void operator()()
    {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::ClobberMemory();
    }

private:
    std::vector<plat::Argb> from =
        std::vector<plat::Argb>(size_t{plat::kScreenWidth} * plat::kScreenHeight, 1);
    std::vector<plat::Argb> to = std::vector<plat::Argb>(from.size());
};

// One opaque picture over the whole screen, drawn as every frame is.
class FullScreenBlit
{
public:
    FullScreenBlit()
        : picture(plat::Texture::FromImage(
              {plat::kScreenWidth, plat::kScreenHeight,
               std::vector<plat::Argb>(size_t{plat::kScreenWidth} * plat::kScreenHeight, 0xFF204060)},
              "full-screen"))
    {
    }
    void operator()() const
    {
        plat::BeginScene();
        plat::SpriteBegin();
        plat::SpriteDraw(picture, {0, 0, plat::kScreenWidth, plat::kScreenHeight}, 0xFFFFFFFF);
        plat::SpriteEnd();
        plat::EndScene();
    }

private:
    plat::Texture picture;
};

struct Device
{
    explicit Device(bool open)
    {
        if (open) plat::OpenRenderDevice();
    }
    ~Device() { plat::CloseRenderDevice(); }
};

void BM_TextBoxFirstDraw(benchmark::State& state)
{
    Device device(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawer = std::make_unique<C_FontDrawer>(); // a new font: nothing cached
        state.ResumeTiming();
        benchmark::DoNotOptimize(DrawFrame(*drawer));
        state.PauseTiming();
        drawer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TextBoxFirstDraw)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TextBoxCachedDraw(benchmark::State& state)
{
    Device device(state.range(0) != 0);
    C_FontDrawer drawer;
    DrawFrame(drawer);
    const int rasterised = drawer.GetRasterisedGlyphs();
    long allocations = 0; // the text box's own, not the floors'
    auto frame = [&] {
        const long before = g_Allocations.load();
        benchmark::DoNotOptimize(DrawFrame(drawer));
        allocations += g_Allocations.load() - before;
    };
    if (state.range(0) != 0) {
        const FullScreenBlit blit;
        FrameCopy copy;
        qvbench::RunAgainstFloors(state, frame, {{"blit", [&] { blit(); }}, {"copy", [&] { copy(); }}});
    } else {
        for (auto _ : state) frame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["rasterised_per_frame"] = (drawer.GetRasterisedGlyphs() - rasterised) / frames;
}
BENCHMARK(BM_TextBoxCachedDraw)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What the headless present costs: the frame it shows is the blit's.
void BM_HeadlessPresent(benchmark::State& state)
{
    Device device(true);
    const FullScreenBlit blit;
    FrameCopy copy;
    blit();
    qvbench::RunAgainstFloors(state, [] { benchmark::DoNotOptimize(plat::Present()); },
                              {{"blit", [&] { blit(); }}, {"copy", [&] { copy(); }}});
}
BENCHMARK(BM_HeadlessPresent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
