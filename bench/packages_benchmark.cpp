// Reading every picture of a record database by name, warm, against its floors in the same run:
// the same files read from a folder (fopen/fread, and open/read), and the same bytes laid end to
// end in one file in the order the database stores them, read with pread ("pread") and copied out
// of a mapping of it ("mmap"). "pread_seq" reads a file of the same bytes in the order they are
// asked for, front to back, which the page cache serves fastest. QV_BENCH_PICTURES sets the number
// of pictures (default 2000, sizes spread evenly on a log scale from 1 KB to 300 KB).

#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"
#include "packwriters/ByteWriter.h"
#include "support/Floors.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Uncache(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

struct Pictures
{
    fs::path dir;
    std::vector<std::string> keys;                         // "./images/..."
    std::vector<std::string> paths;                        // the same files in the folder
    std::vector<std::pair<off_t, size_t>> spans;           // the same bytes in one file: offset, size
    std::vector<std::pair<off_t, size_t>> sequentialSpans; // in the file of the keys' order
    size_t bytes = 0;
    size_t largest = 0;
    std::unique_ptr<C_ResourceArchive> archive;
    int joined = -1;     // the one file
    int sequential = -1; // the same bytes in the order of the keys
    const uint8_t* mapped = nullptr;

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
        std::vector<std::string> contents;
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
            contents.push_back(content);
            bytes += size;
            largest = std::max(largest, size);
        }
        // The one file holds the pictures in the order the database stores them (by folder, then by
        // name), so that reading the keys in their order jumps through both files alike.
        std::vector<size_t> stored(keys.size());
        for (size_t i = 0; i < stored.size(); ++i) stored[i] = i;
        std::sort(stored.begin(), stored.end(),
                  [&](size_t a, size_t b) { return fs::path(paths[a]) < fs::path(paths[b]); });
        std::string all;
        spans.resize(keys.size());
        for (size_t i : stored) {
            spans[i] = {static_cast<off_t>(all.size()), contents[i].size()};
            all += contents[i];
        }
        WriteFileBytes((dir / "joined.bin").string(), all);
        all.clear();
        for (const std::string& c : contents) {
            sequentialSpans.emplace_back(static_cast<off_t>(all.size()), c.size());
            all += c;
        }
        WriteFileBytes((dir / "sequential.bin").string(), all);
        const std::string db = (dir / "orv").string();
        {
            C_ResourceArchive packer(db, 3);
            if (packer.PackImages((dir / "images").string()) != count) std::abort();
        }
        // Every file starts from the disk alike: how a file was written decides how the page cache
        // holds it (one large write leaves larger pieces, which copy out faster), and the warm-up
        // pass then reads each one in the same way.
        for (const std::string& p : paths) Uncache(p);
        for (const char* f : {"orv.hst", "orv.dat", "joined.bin", "sequential.bin"})
            Uncache((dir / f).string());
        archive = std::make_unique<C_ResourceArchive>(db, 1);
        if (!archive->IsOpen()) std::abort();
        joined = ::open((dir / "joined.bin").c_str(), O_RDONLY);
        sequential = ::open((dir / "sequential.bin").c_str(), O_RDONLY);
        void* m = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, joined, 0);
        if (joined < 0 || sequential < 0 || m == MAP_FAILED) std::abort();
        mapped = static_cast<const uint8_t*>(m);
    }
    ~Pictures()
    {
        archive.reset();
        ::munmap(const_cast<uint8_t*>(mapped), bytes);
        ::close(joined);
        ::close(sequential);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Pictures& Data()
{
    static Pictures pictures;
    return pictures;
}

size_t FopenFread(const std::string& path, std::vector<uint8_t>& buffer)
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

// Reads every span of FD into BUFFER with pread; the bytes read.
size_t PreadSpans(int fd, const std::vector<std::pair<off_t, size_t>>& spans, std::vector<uint8_t>& buffer)
{
    size_t total = 0;
    for (const auto& [at, size] : spans) {
        const ssize_t got = ::pread(fd, buffer.data(), size, at);
        total += got > 0 ? static_cast<size_t>(got) : 0;
    }
    return total;
}

void BM_ReadAllFromArchive(benchmark::State& state)
{
    Pictures& d = Data();
    std::vector<uint8_t> buffer(d.largest);
    auto check = [&](size_t total) {
        if (total != d.bytes) state.SkipWithError("a pass read other bytes");
        benchmark::DoNotOptimize(total);
    };
    const std::vector<qvbench::Floor> floors = {
        {"fopen",
         [&] {
             size_t total = 0;
             for (const std::string& p : d.paths) total += FopenFread(p, buffer);
             check(total);
         }},
        {"openread",
         [&] {
             size_t total = 0;
             for (const std::string& p : d.paths) total += qvbench::SizedRead(p, buffer);
             check(total);
         }},
        {"pread",
         [&] {
             buffer.resize(d.largest);
             check(PreadSpans(d.joined, d.spans, buffer));
         }},
        {"pread_seq",
         [&] {
             buffer.resize(d.largest);
             check(PreadSpans(d.sequential, d.sequentialSpans, buffer));
         }},
        {"mmap",
         [&] {
             size_t total = 0;
             buffer.resize(d.largest);
             for (const auto& [at, size] : d.spans) {
                 std::memcpy(buffer.data(), d.mapped + at, size);
                 total += size;
             }
             benchmark::ClobberMemory();
             check(total);
         }},
    };
    auto archive = [&] {
        size_t total = 0;
        for (const std::string& k : d.keys)
            if (d.archive->ReadEntry(k)) total += static_cast<size_t>(d.archive->EntrySize());
        check(total);
    };
    archive(); // warm, as are the floors' files after the setup wrote them
    for (const auto& f : floors) f.pass();
    qvbench::RunAgainstFloors(state, archive, floors);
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

BENCHMARK(BM_ReadAllFromArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameLookups)->Unit(benchmark::kMillisecond);
