// Reading every picture of a record database by name against reading the same files from a
// folder with fopen/fread, both warm, in one run. QV_BENCH_PICTURES sets the number of pictures
// (default 2000, sizes spread evenly on a log scale from 1 KB to 300 KB).

#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"
#include "packwriters/ByteWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Pictures
{
    fs::path dir;
    std::vector<std::string> keys;  // "./images/..."
    std::vector<std::string> paths; // the same files in the folder
    size_t bytes = 0;
    std::unique_ptr<C_ResourceArchive> archive;

    Pictures()
    {
        const char* env = std::getenv("QV_BENCH_PICTURES");
        const int count = env ? std::atoi(env) : 2000;
        std::string pattern = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        std::mt19937 rng(2024);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        std::string content;
        for (int i = 0; i < count; ++i) {
            const std::string name =
                "menu" + std::to_string(i % 40) + "/pic-" + std::to_string(i) + "-3-3-1.tga";
            fs::create_directories(dir / "images" / ("menu" + std::to_string(i % 40)));
            const auto size = static_cast<size_t>(1024.0 * std::exp(u(rng) * std::log(300.0)));
            content.resize(size);
            for (size_t k = 0; k < size; k += 8) content[k] = static_cast<char>(rng());
            WriteFileBytes((dir / "images" / name).string(), content);
            keys.push_back("./images/" + name);
            paths.push_back((dir / "images" / name).string());
            bytes += size;
        }
        const std::string db = (dir / "orv").string();
        {
            C_ResourceArchive packer(db, 3);
            if (packer.PackImages((dir / "images").string()) != count) std::abort();
        }
        archive = std::make_unique<C_ResourceArchive>(db, 1);
        if (!archive->IsOpen()) std::abort();
    }
    ~Pictures()
    {
        archive.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Pictures& Data()
{
    static Pictures pictures;
    return pictures;
}

size_t ReadFromFolder(const std::string& path, std::vector<uint8_t>& buffer)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    buffer.resize(static_cast<size_t>(size));
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    return got;
}

void BM_ReadAllFromFolder(benchmark::State& state)
{
    Pictures& d = Data();
    std::vector<uint8_t> buffer;
    for (const std::string& p : d.paths) ReadFromFolder(p, buffer); // warm
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& p : d.paths) total += ReadFromFolder(p, buffer);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}

void BM_ReadAllFromArchive(benchmark::State& state)
{
    Pictures& d = Data();
    for (const std::string& k : d.keys) d.archive->ReadEntry(k); // warm
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& k : d.keys) {
            if (d.archive->ReadEntry(k)) total += static_cast<size_t>(d.archive->EntrySize());
        }
        benchmark::DoNotOptimize(total);
        if (total != d.bytes) state.SkipWithError("the archive returned other bytes");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}

void BM_NameLookups(benchmark::State& state)
{
    Pictures& d = Data();
    C_RecordDb* db = RecordDbOpen((d.dir / "orv").string(), 1);
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::string& k : d.keys) {
            const int h = RecordDbOpenFile(db, k, 2);
            found += h >= 0;
            RecordDbCloseFile(db, h);
        }
    }
    RecordDbClose(db, false);
    if (found != static_cast<int64_t>(state.iterations() * d.keys.size()))
        state.SkipWithError("a key was not found");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * d.keys.size()));
}

} // namespace

BENCHMARK(BM_ReadAllFromFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllFromArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameLookups)->Unit(benchmark::kMillisecond);
