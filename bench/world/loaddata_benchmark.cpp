// The start-up load on a world of the full game's scale: about 1,000 scripts of 50 records,
// 3,000 texts, 200 items and 20 characters, written by the project's writers. The baseline reads
// the same files whole without parsing them, so the figure to report is the ratio of the two.
#include "world/GameWorld.h"
#include "world/RecordFiles.h"
#include "world/RecordWriters.h"
#include "world/ScriptAssembler.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string& WorldFolder()
{
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("qv_bench_world_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string at = dir.string() + "/";
        std::vector<qvtools::ItemSpec> items(200);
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
        return dir.string();
    }();
    // The generated world is removed when the program ends.
    static const struct Cleanup
    {
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup;
    return folder;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadFilesBaseline(benchmark::State& state)
{
    const std::string& folder = WorldFolder();
    for (auto _ : state) {
        size_t total = 0;
        for (const char* name :
             {"item.dat", "npc.dat", "Flags.dat", "pcevent.dat", "resource.dat", "Tevrin.ini"}) {
            std::vector<uint8_t> bytes;
            ReadWholeFile(folder + "/" + name, bytes);
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_ReadFilesBaseline)->Unit(benchmark::kMillisecond);

void BM_LoadWorld(benchmark::State& state)
{
    const std::string& folder = WorldFolder();
    for (auto _ : state) {
        C_GameWorld world;
        benchmark::DoNotOptimize(world.LoadWorld(folder));
        if (world.dramas.size() != 1000 || world.messages.size() != 3000)
            state.SkipWithError("world not loaded");
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

} // namespace
