// Records executed per second by the script interpreter on a script of world commands (flags,
// variables, branches taken and not taken), against a loop that only fetches the same records.
// The figure to report is the ratio of the two.
#include "packwriters/ByteWriter.h"
#include "world/GameWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBlocks = 8;

// One entry of kBlocks blocks, each: set a flag, branch on it past one record to its label,
// count, test a variable without jumping, clear the flag, set a variable.
std::string WorldCommandScript()
{
    std::string out;
    PutU32(out, 500);
    PutU16(out, kBlocks * 8);
    PutU16(out, 0);
    for (int k = 0; k < kBlocks; ++k) {
        const int flag = 8300 + k;
        const int32_t records[8][4] = {{7002, 0, flag, 0},    {6014, flag, 100 + k, 0}, {6045, 5, 99, 0},
                                       {6008, 100 + k, 0, 0}, {6042, 3, 1, 0},          {6047, 3, 1 << 30, 7},
                                       {7001, 0, flag, 0},    {6045, 4, k, 0}};
        for (const auto& r : records)
            for (const int32_t v : r) PutI32(out, v);
    }
    return out;
}

struct BenchWorld
{
    BenchWorld()
    {
        auto member = std::make_unique<C_Character>();
        member->id = 2001;
        world.AddCharacter(std::move(member));
        world.party.resize(1);
        world.party[0].character = 2001;
        const std::string entry = WorldCommandScript();
        drama = std::make_unique<C_Drama>(reinterpret_cast<const uint8_t*>(entry.data()), entry.size());
    }
    C_GameWorld world;
    std::unique_ptr<C_Drama> drama;
};

void BM_RunWorldCommands(benchmark::State& state)
{
    BenchWorld b;
    const uint64_t before = b.world.scriptRecordsRun;
    for (auto _ : state) {
        b.drama->Reset();
        benchmark::DoNotOptimize(b.drama->Run(b.world));
    }
    state.SetItemsProcessed(static_cast<int64_t>(b.world.scriptRecordsRun - before));
}
BENCHMARK(BM_RunWorldCommands);

// The baseline: the same records copied out one by one, as the run loop's fetch does, for the
// same number of records a run executes.
void BM_FetchOnly(benchmark::State& state)
{
    BenchWorld b;
    b.drama->Reset();
    b.drama->Run(b.world);
    const uint64_t perRun = b.world.scriptRecordsRun;
    int64_t records = 0;
    for (auto _ : state) {
        b.drama->Reset();
        for (uint64_t n = 0; n < perRun; ++n) {
            const C_DramaRecord r = b.drama->FetchRecord();
            benchmark::DoNotOptimize(r);
        }
        records += static_cast<int64_t>(perRun);
    }
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_FetchOnly);

} // namespace
