// The computers' route search as the game runs it against the plain reference form, the same
// searches in the same run: a flood of the whole 7200-cell map (a goal no road reaches) and the
// sample world's town (from the start cell to every date place, and to the unreachable corner
// (0, 0) that a computer with no goal heads for). Each reports the nodes it took.
//   pathfinder_benchmark [google benchmark options]   (QV_SAMPLEWORLD: the command that puts a sample world
//   in a folder)
#include "../tests/board/LiteralPathFinder.h"

#include "board/MapFiles.h"
#include "board/PathFinder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Route
{
    int sr, sc, gr, gc;
};

// Every cell walkable, stops of every kind: a search towards a goal off the map takes them all.
board::PathGrid FloodGrid()
{
    board::PathGrid g(board::kCells);
    std::mt19937 rng(7200);
    for (board::PathCell& c : g) {
        c.walkable = 1;
        c.type = static_cast<int>(rng() % 6);
        c.value = c.type == 4 ? 1 + static_cast<int>(rng() % 2) : 0;
    }
    return g;
}

// The sample world's town as the board reads it: the cells, and the event numbers as the values.
board::PathGrid TownGrid()
{
    const fs::path dir = fs::temp_directory_path() / ("qv-path-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string command = std::string(QV_SAMPLEWORLD) + " " + dir.string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    const std::string base = (dir / "data/MapInfo").string() + "/";
    board::Notes notes;
    std::vector<board::MapCellRecord> cells;
    board::ReadMapCellFile(base + board::kMapInfoFile, cells, notes);
    board::PathGrid g(board::kCells);
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = {uint8_t(cells[i].walkable == 1), cells[i].type, cells[i].value};
    for (const board::MapEventRecord& e : board::ReadMapEventFile(base + board::kEventsFile, notes))
        g[static_cast<size_t>(e.cell)].value = board::EventCodeNumber(e.code);
    fs::remove_all(dir);
    return g;
}

const board::PathGrid& Flood()
{
    static const board::PathGrid g = FloodGrid();
    return g;
}

const board::PathGrid& Town()
{
    static const board::PathGrid g = TownGrid();
    return g;
}

// From the start cell to the thirteen date places and to (0, 0).
const std::vector<Route>& TownRoutes()
{
    static const std::vector<Route> routes = {
        {62, 27, 46, 17}, {62, 27, 72, 12}, {62, 27, 77, 29}, {62, 27, 89, 31}, {62, 27, 34, 23},
        {62, 27, 30, 37}, {62, 27, 92, 42}, {62, 27, 44, 46}, {62, 27, 62, 11}, {62, 27, 64, 36},
        {62, 27, 76, 38}, {62, 27, 74, 43}, {62, 27, 22, 29}, {62, 27, 0, 0},
    };
    return routes;
}

const std::vector<int32_t>& Weights()
{
    static const std::vector<int32_t> w = {0,  0,  50, 100, 0,  200, 300, 0,  300, 0, 300, 0,
                                           50, 50, 30, 60,  40, 40,  40,  50, 3,   5, 50,  2};
    return w;
}

template <class Finder> void Prepare(Finder& f, const board::PathGrid& g)
{
    f.SetGrid(&g);
    if constexpr (std::is_same_v<Finder, C_PathFinder>) {
        int32_t w[23];
        std::copy(Weights().begin() + 1, Weights().end(), w);
        f.SetWeights(w);
    } else {
        f.SetWeights(Weights());
    }
}

template <class Finder> void BM_Flood(benchmark::State& state)
{
    Finder f;
    Prepare(f, Flood());
    long expanded = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.FindPathLimited(60, 30, 0, 70, 6));
        expanded = f.GetExpandedCount();
    }
    state.counters["expanded"] = static_cast<double>(expanded);
}

template <class Finder> void BM_Town(benchmark::State& state)
{
    Finder f;
    Prepare(f, Town());
    long expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (const Route& r : TownRoutes()) {
            benchmark::DoNotOptimize(f.FindPathLimited(r.sr, r.sc, r.gr, r.gc, 4));
            expanded += f.GetExpandedCount();
        }
    }
    state.counters["expanded"] = static_cast<double>(expanded);
}

BENCHMARK(BM_Flood<C_PathFinder>)->Name("Flood7200/game")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flood<C_LiteralPathFinder>)->Name("Flood7200/plain")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Town<C_PathFinder>)->Name("SampleTown/game")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Town<C_LiteralPathFinder>)->Name("SampleTown/plain")->Unit(benchmark::kMillisecond);

} // namespace
