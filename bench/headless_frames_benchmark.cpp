// The whole game headless on the sample world's title, as qvplay runs it at a step of 1/8 s: the
// frames a second with frames turned into pixels only when read back (argument 1), against every
// frame drawn into pixels as soon as it is drawn (argument 0), in one run. The second argument is
// the number of frames timed, after the videos are skipped and the title has settled.
#include "InputScript.h"

#include "engine/ScanCodes.h"
#include "game/MainLoop.h"

#include "platform/Clock.h"
#include "platform/FrameHooks.h"
#include "platform/Headless.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const bool kHeadless = [] {
    plat::SetHeadless(true);
    return true;
}();

constexpr int kSettled = 60; // the title is up well before this frame
constexpr double kStep = 1.0 / 8.0;

// The sample world, written once into a temporary folder that goes at the end.
struct World
{
    World()
    {
        folder = fs::temp_directory_path() / ("qv-headless-frames-" + std::to_string(getpid()));
        const std::string command = std::string(QV_SAMPLEWORLD) + " \"" + folder.string() + "\" >/dev/null";
        ok = std::system(command.c_str()) == 0;
    }
    ~World()
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    bool ok = false;
};

void BM_TitleFrames(benchmark::State& state)
{
    static World world;
    if (!world.ok) {
        state.SkipWithError("the sample world could not be written");
        return;
    }
    const fs::path before = fs::current_path();
    fs::current_path(world.folder);
    plat::SetDeferredDrawing(state.range(0) != 0);
    const int frames = static_cast<int>(state.range(1));
    // Escape in each of the four start-up videos.
    InputScript skipVideos;
    std::string error;
    const std::string escape = " key " + std::to_string(kKeyEscape);
    for (int frame : {3, 6, 9, 12})
        skipVideos.AddLine(std::to_string(frame) + escape + " down", error),
            skipVideos.AddLine(std::to_string(frame + 1) + escape + " up", error);
    double seconds = 0;
    long timed = 0;
    for (auto _ : state) {
        plat::ResetFrames();
        plat::ClearMessages();
        std::chrono::steady_clock::time_point start, end;
        plat::SetBeforeFrameHook([&skipVideos](int frame) {
            plat::AdvanceVirtualClock(kStep);
            skipVideos.Deliver(frame);
        });
        plat::SetAfterFrameHook([&](int frame) {
            if (frame == kSettled) start = std::chrono::steady_clock::now();
            if (frame == kSettled + frames) {
                end = std::chrono::steady_clock::now();
                plat::PostQuit();
            }
        });
        RunOptions options;
        options.seed = 1;
        if (RunGame(options) != 0) {
            state.SkipWithError("the game ended with a fatal report");
            break;
        }
        const double elapsed = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        timed += frames;
    }
    plat::ResetFrames();
    plat::SetDeferredDrawing(true);
    fs::current_path(before);
    if (seconds > 0) {
        state.counters["fps"] = static_cast<double>(timed) / seconds;
        state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(timed);
    }
}

} // namespace

BENCHMARK(BM_TitleFrames)->ArgsProduct({{0, 1}, {200, 3000}})->UseManualTime()->Unit(benchmark::kMillisecond);
