// Writes the starting corpus of one fuzz target with the project's own writers:
//   qv_fuzz_seeds KIND DIR   (KIND: recorddb, scriptpack, simplepack, hitmap)

#include "RecordDbFuzzBase.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/PcxWriter.h"
#include "packwriters/ScriptPackWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Patches(uint8_t flags, const std::vector<std::pair<uint32_t, uint32_t>>& list)
{
    std::string s(1, static_cast<char>(flags));
    for (const auto& [offset, value] : list) {
        PutU32(s, offset);
        PutU32(s, value);
    }
    return s;
}

std::string Script(uint32_t id, int commands)
{
    std::string s;
    PutU32(s, id);
    PutU16(s, static_cast<uint16_t>(commands));
    PutU16(s, 1);
    for (int i = 0; i < commands; ++i)
        for (int k = 0; k < 4; ++k) PutI32(s, i * 10 + k);
    PutZString(s, "text");
    return s;
}

std::vector<std::string> Seeds(const std::string& kind)
{
    if (kind == "recorddb") {
        constexpr uint32_t hstSize = 143360;
        return {Patches(0, {}),
                Patches(1, {}),
                Patches(0, {{4, 1000}}),
                Patches(0, {{8, 0}}),
                Patches(0, {{20480 + 64, 0x80000001}}),
                Patches(0, {{4096 + 12, 0x7FFFFFFF}}),
                Patches(1, {{57344 + 4, 0xFFFFFFFF}}),
                Patches(0, {{53248 + 4, 0x7FFFFFFF}}),
                Patches(1, {{57344 + 8, 2}}),
                Patches(4, {{hstSize + 100, 0}}),
                Patches(2, {{5000, 0}})};
    }
    if (kind == "scriptpack") {
        const std::string two = BuildScriptPack({Script(0, 0), Script(1, 0)});
        return {two, BuildScriptPack({}), BuildScriptPack({Script(7, 3), "", Script(9, 1)}),
                BuildScriptPack({Script(1, 1)}, "quandacmblnkv999")};
    }
    if (kind == "simplepack") {
        return {BuildSimplePack({{"a", "xyz"}}),
                BuildSimplePack(
                    {{"images\\menu13\\hittest.pcx", std::string(40, 'p')}, {"B", ""}, {"c", "q"}}, 7),
                BuildSimplePack({{"[spot]", "[spot] 5\r\n[music] 2006\r\n"}})};
    }
    if (kind == "hitmap") {
        std::vector<uint8_t> pixels(64 * 20);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i % 64) / 9 + (i / 64) / 5);
        std::vector<uint8_t> odd(7 * 3, 0xC3);
        return {BuildPcxHitMap(64, 20, pixels), BuildPcxHitMap(7, 3, odd, true), BuildPcxHitMap(1, 1, {1})};
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_fuzz_seeds KIND DIR\n");
        return 2;
    }
    const std::vector<std::string> seeds = Seeds(argv[1]);
    if (seeds.empty()) {
        std::fprintf(stderr, "qv_fuzz_seeds: unknown kind %s\n", argv[1]);
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!WriteFileBytes(std::string(argv[2]) + "/seed-" + std::to_string(i), seeds[i])) return 1;
    return 0;
}
