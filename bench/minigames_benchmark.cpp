// The busiest frame of the mini-games: the catching game in play with all 200 items in the air,
// drawn by the real sprites through the headless software device, against one full-screen
// 800 x 600 picture drawn through the same sprite batch, in one run. Compare the two times (the
// goal is a ratio of at most 3).
#include "engine/InputState.h"
#include "engine/ScanCodes.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture.h"
#include "minigames/SmallGame01.h"
#include "minigames/SmallGame01Player.h"
#include "minigames/SmallGame01Thrower.h"
#include "minigames/SmallGameBackend.h"
#include "packages/ResourceArchive.h"
#include "platform/Headless.h"
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const bool kHeadless = [] {
    plat::SetHeadless(true);
    // Measured here is the drawing itself: every frame is turned into pixels.
    plat::SetDeferredDrawing(false);
    return true;
}();

// The engine's sprites; the clock is the benchmark's own, the input a press when asked, no sound.
class BenchBackend : public C_SmallGameBackend
{
public:
    BenchBackend() { Install(this); }
    ~BenchBackend() override { Install(nullptr); }
    double seconds = 0;
    bool press = false;
    C_SmallGameBackend& engine = C_SmallGameBackend::Engine();
    double GetGameSeconds() override { return seconds; }
    int64_t GetLastCounter() override { return 12345; }
    int GetKeyState(int code) override { return press && code == kKeySpace ? kInputPressed : kInputUp; }
    int GetMouseButtonState(int) override { return kInputUp; }
    int GetMouseX() override { return 400; }
    int GetMouseY() override { return 300; }
    void SetMousePosition(int, int) override {}
    void LoadMusic(const std::string&, bool) override {}
    void PlayMusic(const std::string&) override {}
    void StopAllMusic() override {}
    void UnloadMusic(const std::string&) override {}
    void LoadSound(const std::string&) override {}
    void PlaySound(const std::string&) override {}
    void StopSound(const std::string&) override {}
    std::unique_ptr<C_SmallGameSprite> MakeSprite(const std::string& key) override
    {
        return engine.MakeSprite(key);
    }
    void DrawString(double, double, const std::string&, uint32_t) override {}
    bool DrawTextBox(double, double, double, double, const std::string&, uint32_t, float, float) override
    {
        return true;
    }
    void ShowLoading() override {}
    void HideLoading() override {}
};

// The sample world in a folder of its own, entered.
class World
{
public:
    World()
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("qv-bench-minigames-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // QV_SAMPLEWORLD: the command that puts a sample world in a folder (a copy of the one a
        // ctest run writes once).
        if (std::system((std::string(QV_SAMPLEWORLD) + " \"" + dir.string() + "\" >/dev/null").c_str()) != 0)
            std::abort();
        previous = fs::current_path();
        fs::current_path(dir);
    }
    ~World()
    {
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

private:
    std::filesystem::path dir;
    std::filesystem::path previous;
};

void Frame(const std::function<void()>& draw)
{
    plat::ClearRect({0, 0, 800, 600}, 0xFF000000);
    plat::BeginScene();
    plat::SpriteBegin();
    draw();
    plat::SpriteEnd();
    plat::EndScene();
    plat::Present();
}

void BM_CatchGameAllItemsInTheAir(benchmark::State& state)
{
    // Written once for the run: the writers queue their pictures process-wide.
    static World world;
    if (!plat::OpenRenderDevice()) {
        state.SkipWithError(plat::LastRenderError().c_str());
        return;
    }
    {
        C_ResourceArchive archive;
        C_TemplateRegistry registry;
        BenchBackend backend;
        C_SmallGame01 game;
        game.Start();
        backend.press = true;
        backend.seconds = 0.1;
        game.Update(); // the banner
        backend.press = false;
        backend.seconds = 3.2;
        game.Update(); // the play
        C_SmallGame01_Thrower& thrower = game.GetThrower();
        for (int i = 0; i < C_SmallGame01_Thrower::kItems; ++i) {
            C_MovableObject& item = thrower.GetItem(i);
            const C_Vector2 at{double(20 + (i * 37) % 700), double(20 + (i * 53) % 300)};
            const C_Vector2 still{0, 0};
            item.SetAcceleration({0, 0});
            item.SetStartPosition(&at);
            item.SetVelocity(&still);
            item.SetKind(i % 5);
            item.GetSprite().SetAnimation(unsigned(i % 5));
            item.Launch();
        }
        backend.seconds = 5.2;
        game.Update(); // every item grown to full size
        int flying = 0;
        for (int i = 0; i < C_SmallGame01_Thrower::kItems; ++i) flying += thrower.GetItem(i).IsActive();
        for (auto _ : state) Frame([&] { game.Render(); });
        state.counters["items"] = flying;
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    C_Texture::Purge(true);
    plat::CloseRenderDevice();
}

void BM_OneFullScreenPicture(benchmark::State& state)
{
    if (!plat::OpenRenderDevice()) {
        state.SkipWithError(plat::LastRenderError().c_str());
        return;
    }
    {
        plat::Image img{800, 600, std::vector<plat::Argb>(800 * 600, 0xFF336699)};
        const plat::Texture picture = plat::Texture::FromImage(img, "full-screen");
        for (auto _ : state)
            Frame([&] {
                plat::SpriteSetTransform(plat::Transform2D::Identity());
                plat::SpriteDraw(picture, {0, 0, 800, 600}, 0xFFFFFFFF);
            });
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    plat::CloseRenderDevice();
}

} // namespace

BENCHMARK(BM_OneFullScreenPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchGameAllItemsInTheAir)->Unit(benchmark::kMillisecond);
