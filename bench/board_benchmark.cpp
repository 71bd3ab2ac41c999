// One board frame of the sample world's town (ground, stop markers, trees, buildings, four pawns on
// one cell, the signs) through the headless renderer, against one full-screen 800 x 600 picture
// drawn in the same run (the pair alternates, so a busy machine slows both alike). The board frame
// also reports its draw calls.
//   board_benchmark [google benchmark options]   (QV_SAMPLEWORLD: the command that puts a sample world in a
//   folder)
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "engine/TemplateRegistry.h"
#include "engine/Texture.h"
#include "packages/ResourceArchive.h"
#include "world/GameWorld.h"

#include "platform/Headless.h"
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include "support/Floors.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CountingRecorder : public plat::DrawRecorder
{
public:
    void OnDraw(const plat::DrawRecord&) override { ++draws; }
    long draws = 0;
};

// The sample world in a folder of its own, the working folder while the benchmarks run.
class Town
{
public:
    Town() : dir(fs::temp_directory_path() / ("qv-board-bench-" + std::to_string(::getpid())))
    {
        plat::SetHeadless(true);
        // What is measured is a frame turned into pixels, as a seen window draws it.
        plat::SetDeferredDrawing(false);
        fs::remove_all(dir);
        const std::string command = std::string(QV_SAMPLEWORLD) + " " + dir.string() + " >/dev/null";
        if (std::system(command.c_str()) != 0) std::abort();
        previous = fs::current_path();
        fs::current_path(dir);
        plat::OpenRenderDevice();
        C_TemplateRegistry::GetInstance();
        C_ResourceArchive::GetInstance();
        board = C_BoardWorld::GetInstance();
        board->CreatePlayers(4);
        const int parts[5] = {2, 1, 1, 1, 1};
        for (int i = 0; i < 4; ++i) board->SetupPlayer(i, i == 0 ? 0 : i, i, i % 2, parts, 9);
        board->Start(1);
        board->RegroupPawns();
        // The frame as a player sees it: the view on the current pawn, the turns under way.
        const board::MapPoint& at = board->GetPawn(0)->GetPixelPosition();
        board->SetView({at.x + C_BoardWorld::kFollowX, at.y + C_BoardWorld::kFollowY});
        board->SetDrawEnabled(true);
    }
    ~Town()
    {
        delete board;
        delete C_ResourceArchive::GetInstance();
        delete C_TemplateRegistry::GetInstance();
        C_Texture::Purge(true);
        plat::CloseRenderDevice();
        fs::current_path(previous);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    C_GameWorld world;
    C_BoardWorld* board = nullptr;

private:
    fs::path dir;
    fs::path previous;
};

Town& TheTown()
{
    static Town town;
    return town;
}

template <class F> void Frame(F draw)
{
    plat::BeginScene();
    plat::SpriteBegin();
    draw();
    plat::SpriteEnd();
    plat::EndScene();
}

// The board frame, each pass followed by one full-screen 800 x 600 picture drawn at once (the
// floor): "x_blit" is how many such pictures the board frame costs.
void BM_BoardFrame(benchmark::State& state)
{
    Town& town = TheTown();
    CountingRecorder recorder;
    plat::SetDrawRecorder(&recorder);
    Frame([&] { town.board->Draw(); });
    plat::SetDrawRecorder(nullptr);
    plat::Image image{800, 600, std::vector<plat::Argb>(800 * 600, 0xFF4080C0)};
    const plat::Texture texture = plat::Texture::FromImage(image, "fullscreen");
    const auto blit = [&] {
        Frame([&] { plat::SpriteDraw(texture, {0, 0, 800, 600}, 0xFFFFFFFF, {0, 0}); });
    };
    qvbench::RunAgainstFloors(state, [&] { Frame([&] { town.board->Draw(); }); }, {{"blit", blit}});
    state.counters["draw_calls"] = static_cast<double>(recorder.draws);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
