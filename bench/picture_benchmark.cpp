// Decoding the sample world's pictures, as the game does when it loads them, against floors in the
// same run: "simplified" is the decoder this one replaced (libpng's simplified reader), "zlib" and
// "libdeflate" the inflating of the same image data alone, "memcpy" writing the decoded pixels'
// bytes. The pictures
// are the record database of a sample world written by qv-sampleworld; QV_BENCH_PICTURES keeps
// only the first N of them (the smoke run).

#include "baseline/PictureBaseline.h"
#include "packages/RecordDb.h"
#include "platform/Picture.h"
#include "support/Floors.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One record that passed the loading checks below; everything the timed passes need is prepared
// here, so reading the database and parsing the PNG layout stay out of the measurement.
struct Picture
{
    std::string key;
    std::vector<uint8_t> bytes;
    bool png = false;
    // Filled only when png is true; the two inflating floors work from it and so skip the
    // container around the compressed data.
    baseline::PngImageData imageData;
    // Four bytes per pixel: an 800 x 600 picture counts 1,920,000.
    size_t decodedBytes = 0;
};

struct SampleWorldPictures
{
    // An early return leaves ok false. The constructor has still completed, so the destructor runs
    // later and removes whatever was written to the folder.
    SampleWorldPictures()
    {
        // The process id keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("qv-picture-bench-" + std::to_string(getpid()));
        const std::string command = std::string(QV_SAMPLEWORLD) + " \"" + folder.string() + "\" >/dev/null";
        if (std::system(command.c_str()) != 0) return;
        C_RecordDb* db = RecordDbOpen((folder / "orv").string(), kRecordDbReadOnly);
        if (!db) return;
        std::vector<std::string> keys;
        RecordDbList(db, [&](const std::string& key, int32_t size) {
            if (size > 0) keys.push_back(key);
        });
        const char* env = std::getenv("QV_BENCH_PICTURES");
        // atoi gives 0 for text that is no number, which drops every key and leaves ok false. A
        // negative value turns into a huge size_t, so the comparison fails and the list stays
        // whole.
        if (env && static_cast<size_t>(std::atoi(env)) < keys.size())
            keys.resize(static_cast<size_t>(std::atoi(env)));
        for (const std::string& key : keys) {
            Picture p;
            p.key = key;
            const int handle = RecordDbOpenFile(db, key, kRecordDbReadOnly);
            if (handle < 0) continue;
            p.bytes.resize(static_cast<size_t>(RecordDbGetFileSize(db, handle)));
            const int32_t got =
                RecordDbRead(db, handle, p.bytes.data(), static_cast<int32_t>(p.bytes.size()));
            RecordDbCloseFile(db, handle);
            // A short or failed read drops the record, since a truncated picture would distort the
            // totals.
            if (got != static_cast<int32_t>(p.bytes.size())) continue;
            // Decoded once outside the timing, to learn the pixel size and to drop records that
            // the decoder refuses.
            const plat::DecodeResult r = plat::DecodePicture(p.bytes.data(), p.bytes.size());
            if (!r.ok) continue;
            p.decodedBytes = r.image.pixels.size() * 4;
            // The length test comes first so that memcmp has its bytes; the signature's letters
            // start at offset 1, after a non-text byte.
            p.png = p.bytes.size() > 8 && std::memcmp(p.bytes.data() + 1, "PNG", 3) == 0;
            if (p.png) {
                p.imageData = baseline::ExtractPngImageData(p.bytes.data(), p.bytes.size());
                // Both decoders give the same pixels, or they are not doing the same work.
                std::vector<uint32_t> old;
                if (!baseline::DecodePngSimplified(p.bytes.data(), p.bytes.size(), old) ||
                    old != r.image.pixels)
                    continue;
                // Reached only by PNGs that both decoders agree on, so it bounds every copy the
                // memcpy floor makes.
                largest = std::max(largest, p.decodedBytes);
            }
            pictures.push_back(std::move(p));
        }
        RecordDbClose(db, false);
        ok = !pictures.empty();
    }
    ~SampleWorldPictures()
    {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    std::vector<Picture> pictures;
    size_t largest = 0;
    bool ok = false;
};

SampleWorldPictures& World()
{
    // Built on the first call and kept until exit: the benchmark function may be entered several
    // times while the iteration count is settled, and the world is written just once.
    static SampleWorldPictures world;
    return world;
}

void BM_DecodeSampleWorldPngs(benchmark::State& state)
{
    SampleWorldPictures& world = World();
    if (!world.ok) {
        state.SkipWithError("no sample world");
        return;
    }
    std::vector<const Picture*> pngs;
    size_t compressed = 0, decoded = 0;
    for (const Picture& p : world.pictures)
        if (p.png) {
            // The pointers stay valid because nothing changes the picture list after construction.
            pngs.push_back(&p);
            compressed += p.bytes.size();
            decoded += p.decodedBytes;
        }
    std::vector<uint8_t> inflated, source(world.largest, 0x5A), target(world.largest);
    // Shared by all passes and only ever set, so one refused picture is remembered while the
    // passes run on; it is looked at once, after the last iteration.
    bool failed = false;
    const std::vector<qvbench::Floor> floors = {
        {"simplified",
         [&] {
             for (const Picture* p : pngs) {
                 // A new vector for each picture, so that this floor pays for its pixel memory
                 // every time instead of reusing a buffer.
                 std::vector<uint32_t> pixels;
                 failed |= !baseline::DecodePngSimplified(p->bytes.data(), p->bytes.size(), pixels);
                 benchmark::DoNotOptimize(pixels.data());
             }
         }},
        {"zlib",
         [&] {
             for (const Picture* p : pngs) failed |= !baseline::InflateWithZlib(p->imageData, inflated);
             benchmark::DoNotOptimize(inflated.data());
         }},
        {"libdeflate",
         [&] {
             for (const Picture* p : pngs) failed |= !baseline::InflateWithLibdeflate(p->imageData, inflated);
             benchmark::DoNotOptimize(inflated.data());
         }},
        {"memcpy",
         [&] {
             for (const Picture* p : pngs) std::memcpy(target.data(), source.data(), p->decodedBytes);
             benchmark::DoNotOptimize(target.data());
         }},
    };
    qvbench::RunAgainstFloors(
        state,
        [&] {
            for (const Picture* p : pngs) {
                const plat::DecodeResult r = plat::DecodePicture(p->bytes.data(), p->bytes.size());
                failed |= !r.ok;
                benchmark::DoNotOptimize(r.image.pixels.data());
            }
        },
        floors);
    if (failed) state.SkipWithError("a picture was refused");
    state.counters["pictures"] = static_cast<double>(pngs.size());
    // Millions of bytes over one pass through all the PNGs, not over the whole run.
    state.counters["MB_in"] = static_cast<double>(compressed) / 1e6;
    state.counters["MB_out"] = static_cast<double>(decoded) / 1e6;
}
// Wall-clock time matches the steady clock that the floors are timed with.
BENCHMARK(BM_DecodeSampleWorldPngs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
