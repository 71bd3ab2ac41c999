// The scenario stage's busiest frame (background with tint, event picture, four portraits, the
// fade quad, a caption and the dialogue box with a whole line shown) through the headless
// renderer, against one full-screen 800 x 600 sprite blit framed the same way, in one run. Both
// draw the sample world's own pictures and templates, written into a temporary folder.
#include "Ui/FontDrawer.h"
#include "Ui/ScreenOverlays.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture.h"
#include "engine/Timer.h"
#include "packages/ResourceArchive.h"
#include "stage/ScenarioStage.h"
#include "world/GameWorld.h"

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const bool kHeadless = [] {
    plat::SetHeadless(true);
    // Measured here is the drawing itself: every frame is turned into pixels.
    plat::SetDeferredDrawing(false);
    return true;
}();

// The sample world in a folder of its own, entered for the whole run and removed at its end.
struct PictureFolder
{
    PictureFolder() : root(fs::temp_directory_path() / ("qv-stage-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        // QV_SAMPLEWORLD: the command that puts a sample world in a folder (a copy of the one a
        // ctest run writes once).
        if (std::system((std::string(QV_SAMPLEWORLD) + " \"" + root.string() + "\" >/dev/null").c_str()) != 0)
            std::abort();
        previous = fs::current_path();
        fs::current_path(root);
    }
    ~PictureFolder()
    {
        fs::current_path(previous);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    fs::path previous;
};

// The engine pieces a frame needs: device, pictures, templates, clock, text.
struct Engine
{
    Engine()
    {
        ok = plat::OpenRenderDevice();
        C_ResourceArchive::GetInstance();
        C_TemplateRegistry::GetInstance();
        C_Timer::Install(&timer);
        timer.Update();
    }
    ~Engine()
    {
        C_Timer::Install(nullptr);
        delete C_FontDrawer::GetInstance();
        delete C_TemplateRegistry::GetInstance();
        C_Texture::Purge(true);
        delete C_ResourceArchive::GetInstance();
        plat::CloseRenderDevice();
    }
    bool ok = false;
    C_Timer timer;
};

template <class Draw> void Frame(const Draw& draw)
{
    plat::ClearRect({0, 0, 800, 600}, 0xFF000000);
    plat::BeginScene();
    plat::SpriteBegin();
    draw();
    plat::SpriteEnd();
    plat::EndScene();
    plat::Present();
}

// Written once for both benchmarks.
const PictureFolder& Folder()
{
    static const PictureFolder folder;
    return folder;
}

void BM_StageBusiestFrame(benchmark::State& state)
{
    Folder();
    Engine engine;
    if (!engine.ok) {
        state.SkipWithError(plat::LastRenderError().c_str());
        return;
    }
    C_GameWorld world;
    C_ScreenOverlays overlays;
    C_ScenarioStage* stage = C_ScenarioStage::GetInstance();
    const auto settle = [&] {
        for (int i = 0; i < 120 && !stage->IsReady(); ++i) {
            plat::AdvanceVirtualClock(1.0 / 60.0);
            engine.timer.Update();
            stage->Update();
        }
    };
    stage->ShowBackground(10);
    stage->SetBackgroundTint(255, 160, 64, 64);
    stage->ShowEventPicture(1, true);
    const int portraits[4][2] = {{2001, 0}, {1003, 2}, {1005, 1}, {2002, 1}};
    for (const auto& p : portraits) {
        stage->ShowPortrait(p[0], 1, 3, p[1]);
        settle();
    }
    stage->ShowCaption(40, 60, 1000000, plat::Utf8ToCp950("~2;午後的陽光，公園裡的一天"));
    stage->Say(1, plat::Utf8ToCp950("吳佳蓉"),
               plat::Utf8ToCp950("今天天氣真好，我們去公園走走吧！要不要順便買點飲料？"), 1000000.0f, false);
    // Ten seconds on: the line has typed out completely, so that every frame draws all of it.
    plat::AdvanceVirtualClock(10.0);
    engine.timer.Update();
    stage->Update();
    Frame([&] { stage->Draw(); });
    for (auto _ : state) {
        plat::AdvanceVirtualClock(1.0 / 60.0);
        engine.timer.Update();
        Frame([&] {
            stage->Update();
            stage->Draw();
        });
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete stage;
}

void BM_FullScreenBlitBaseline(benchmark::State& state)
{
    Folder();
    Engine engine;
    if (!engine.ok) {
        state.SkipWithError(plat::LastRenderError().c_str());
        return;
    }
    const C_Texture picture("scene/bg_0010.png", 0, 0);
    for (auto _ : state) {
        plat::AdvanceVirtualClock(1.0 / 60.0);
        engine.timer.Update();
        Frame([&] { plat::SpriteDraw(picture.GetTexture(), {0, 0, 800, 600}, 0xFFFFFFFF); });
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_FullScreenBlitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBusiestFrame)->Unit(benchmark::kMillisecond);
