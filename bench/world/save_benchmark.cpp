// A four-player save and its load, each beside plain stdio doing the same file work in the same
// run: the figures to report are the ratios Save / StdioWrite (both with the flush to disk and
// the rename) and Load / StdioRead.
#include "SaveFixture.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Keeps one filled world, its folder and the bytes of its save for the benchmarks to share, so
// that the stdio side works on the same save as the game's side.
struct Bench
{
    Bench()
    {
        folder = (fs::temp_directory_path() / ("qv_bench_save_" + std::to_string(::getpid()))).string();
        fs::create_directories(folder);
        // The order matters: the save takes what the two fills put in the world, and file_size
        // throws when there is no file yet.
        FillSaveParty(world);
        FillSaveWorld(world);
        world.SaveGameFile(Path());
        std::FILE* f = std::fopen(Path().c_str(), "rb");
        bytes.resize(static_cast<size_t>(fs::file_size(Path())));
        if (f && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        if (f) std::fclose(f);
    }
    ~Bench() { fs::remove_all(folder); }
    std::string Path() const { return folder + "/Save0001.sav"; }

    std::string folder;
    C_GameWorld world;
    std::string bytes; // the save's bytes
};

// Built on the first call and destroyed at program exit, which removes the folder with all it
// holds. The benchmarks call this before their timed loop, so the set-up is not measured.
Bench& Shared()
{
    static Bench bench;
    return bench;
}

void BM_StdioWrite(benchmark::State& state)
{
    Bench& b = Shared();
    const std::string path = b.folder + "/plain.sav";
    const std::string temporary = path + ".tmp";
    for (auto _ : state) {
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        // fflush hands stdio's buffer to the system before fsync sends it to the disk; in the
        // other order fsync would miss bytes still buffered. The rename comes after the close, and
        // only if each step succeeded.
        const bool ok = f && std::fwrite(b.bytes.data(), 1, b.bytes.size(), f) == b.bytes.size() &&
                        std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
        if (f) std::fclose(f);
        if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0)
            state.SkipWithError("plain write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_StdioWrite)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state)
{
    Bench& b = Shared();
    // Each pass writes over the save that the constructor made, so the read benchmarks find a file
    // even when this one is filtered out.
    for (auto _ : state)
        if (!b.world.SaveGameFile(b.Path())) state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_StdioRead(benchmark::State& state)
{
    Bench& b = Shared();
    // Allocated once, outside the loop, so a pass costs only the open, the read and the close.
    std::string in(b.bytes.size(), '\0');
    for (auto _ : state) {
        std::FILE* f = std::fopen(b.Path().c_str(), "rb");
        if (!f || std::fread(in.data(), 1, in.size(), f) != in.size())
            state.SkipWithError("plain read failed");
        if (f) std::fclose(f);
        benchmark::DoNotOptimize(in.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_StdioRead)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state)
{
    Bench& b = Shared();
    // Each pass loads into the shared world again, so building a world is not in the figure.
    for (auto _ : state)
        if (b.world.Load(b.Path()) != 1) state.SkipWithError("load failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

} // namespace
