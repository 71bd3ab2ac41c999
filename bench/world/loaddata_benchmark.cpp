// The start-up load on a world of the full game's scale: about 1,000 scripts of 50 records,
// 3,000 texts, 200 items and 20 characters, written by the project's writers. Its floor is reading
// the same six files with one sized read each, measured in the same run ("x_read" is the ratio).
// Memory is what loading adds: the growth of the resident set across the first load in the
// process, and the heap the loaded world holds; the files' own size is printed beside them.
#include "world/GameWorld.h"
#include "world/RecordFiles.h"
#include "world/RecordWriters.h"
#include "world/ScriptAssembler.h"

#include "support/Floors.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace {
// Bytes of the heap in use through new/delete.
std::atomic<long long> g_heapBytes{0};
} // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    g_heapBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept
{
    if (p) g_heapBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"item.dat",    "npc.dat",      "Flags.dat",
                              "pcevent.dat", "resource.dat", "Tevrin.ini"};

void WriteWorld(const std::string& at)
{
    std::vector<qvtools::ItemDef> items(200);
    for (int i = 0; i < 200; ++i) {
        items[i].id = 1001 + i;
        items[i].page = 1 + i % 3;
        items[i].name = "item" + std::to_string(i);
        items[i].text = std::string(100, 'd');
    }
    std::vector<qvtools::TextRecord> characters, texts, names;
    for (int i = 0; i < 20; ++i)
        characters.emplace_back(i < 4 ? 2001 + i : 1001 + i, "name" + std::to_string(i));
    for (uint32_t i = 0; i < 3000; ++i)
        texts.emplace_back(i, "text of the table number " + std::to_string(i));
    std::vector<qvtools::ScriptSource> scripts(1000);
    for (uint32_t s = 0; s < 1000; ++s) {
        scripts[s].id = s;
        for (int r = 0; r < 50; ++r) scripts[s].commands.push_back({3001, 0, 5, r % 10});
        for (int k = 0; k < 10; ++k)
            scripts[s].strings.push_back("line " + std::to_string(k) + " of the script");
        names.emplace_back(s, "event " + std::to_string(s));
    }
    qvtools::WriteItemFile(at + "item.dat", items);
    qvtools::WriteNpcFile(at + "npc.dat", characters);
    qvtools::WriteTextFile(at + "resource.dat", texts);
    qvtools::WriteDramaNameFile(at + "pcevent.dat", names);
    qvtools::WriteScripts(at + "Flags.dat", scripts);
    qvtools::WriteSettingsFile(at + "Tevrin.ini",
                               {"MusicVolumn=8", "SoundVolumn=8", "TextSpeed=5", "WalkSpeed=5"});
}

const std::string& WorldFolder()
{
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("qv_bench_world_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Written by a child process, so that this one's heap never held the generator's data.
        const pid_t child = ::fork();
        if (child == 0) {
            WriteWorld(dir.string() + "/");
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0) std::abort();
        return dir.string();
    }();
    // The generated world is removed when the program ends.
    static const struct Cleanup
    {
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup;
    return folder;
}

double ResidentMiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// First, before anything else of this program has used the heap: what one load adds.
void BM_LoadWorldMemory(benchmark::State& state)
{
    const std::string& folder = WorldFolder();
    double files = 0;
    for (const char* name : kFiles) files += static_cast<double>(fs::file_size(folder + "/" + name));
    for (auto _ : state) {
        auto world = std::make_unique<C_GameWorld>();
        const long long heapBefore = g_heapBytes.load();
        const double residentBefore = ResidentMiB();
        benchmark::DoNotOptimize(world->LoadWorld(folder));
        state.counters["rss_growth_MiB"] = ResidentMiB() - residentBefore;
        state.counters["heap_held_MiB"] =
            static_cast<double>(g_heapBytes.load() - heapBefore) / (1024.0 * 1024.0);
        state.counters["files_MiB"] = files / (1024.0 * 1024.0);
        if (world->dramas.size() != 1000) state.SkipWithError("world not loaded");
    }
}
BENCHMARK(BM_LoadWorldMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_LoadWorld(benchmark::State& state)
{
    const std::string& folder = WorldFolder();
    std::vector<uint8_t> bytes;
    const std::vector<qvbench::Floor> floors = {{"read", [&] {
                                                     size_t total = 0;
                                                     for (const char* name : kFiles)
                                                         total +=
                                                             qvbench::SizedRead(folder + "/" + name, bytes);
                                                     benchmark::DoNotOptimize(total);
                                                 }}};
    qvbench::RunAgainstFloors(
        state,
        [&] {
            C_GameWorld world;
            benchmark::DoNotOptimize(world.LoadWorld(folder));
            if (world.dramas.size() != 1000 || world.messages.Size() != 3000)
                state.SkipWithError("world not loaded");
        },
        floors);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

} // namespace
