// Writes the starting corpus of one fuzz target with the project's own writers:
//   qv_fuzz_seeds KIND DIR   (KIND: recorddb, scriptpack, simplepack, hitmap)

#include "DatabaseInput.h"
#include "FuzzTemp.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/PcxWriter.h"
#include "packwriters/RecordDbWriter.h"
#include "packwriters/ScriptPackWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Binary mode keeps each byte as stored; a file that can't be opened gives an empty string.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A content of N bytes that is never zero, so that every byte of it is in the input.
std::string Content(size_t n, char first)
{
    std::string s(n, first);
    // The bytes cycle through 23 values: from 'a' they run 'a' to 'w' and start again. The highest
    // start used here is 'y' (121), and 121 + 22 = 143 still fits a byte without reaching zero.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(first + static_cast<char>(i % 23));
    return s;
}

// Databases of varied shapes, each written by the database library and encoded as an input.
std::vector<std::string> DatabaseSeeds()
{
    // The position of a shape matters: the loop below picks shapes 2 and 7 by index for a second
    // seed, so a new shape belongs at the end.
    std::vector<std::vector<StoredFile>> shapes;
    shapes.push_back({}); // no stored file
    shapes.push_back({{"./images/c", ""}});
    shapes.push_back({{"./images/a.png", Content(600, 'a')},
                      {"./images/menu02/b.tga", Content(1300, 'b')},
                      {"./images/c", ""}});
    // Two sizes, one exactly 512 bytes and one a single byte over.
    shapes.push_back({{"./images/x-512", Content(512, 'x')}, {"./images/x-513", Content(513, 'y')}});
    std::vector<StoredFile> many; // names of every length around a name record's 60 bytes
    for (int i = 0; i < 40; ++i) {
        const std::string folder = "menu0" + std::to_string(i % 5) + "/";
        // The padding grows by 3 and wraps at 70: i = 23 gives 69 and i = 24 gives 2. The contents
        // grow by 71 bytes a file, from empty at i = 0 to 2769 at i = 39.
        const size_t pad = static_cast<size_t>(i * 3) % 70;
        many.push_back({"./images/" + folder + std::string(pad, 'n') + std::to_string(i) + "-3-3-1.tga",
                        Content(static_cast<size_t>(i) * 71, static_cast<char>('A' + i % 20))});
    }
    shapes.push_back(many);
    // These names agree in their first 139 characters and differ only in the last one.
    shapes.push_back({{"./images/" + std::string(130, 'q') + "1", Content(40, 'p')},
                      {"./images/" + std::string(130, 'q') + "2", Content(41, 'r')},
                      {"./images/" + std::string(130, 'q') + "3", Content(42, 's')}});
    shapes.push_back({{"./images/long.tga", Content(20000, 'L')}});
    // Stored files rewritten with other sizes: freed blocks taken again.
    shapes.push_back({{"./images/a", Content(3000, 'a')},
                      {"./images/b", Content(900, 'b')},
                      {"./images/a", Content(100, 'c')},
                      {"./images/d", Content(2500, 'd')}});

    std::vector<std::string> seeds;
    const std::string name = FuzzDir() + "/seed";
    // All shapes are written under one name, so the files of the shape before must go first, or
    // the next would not start from an empty database.
    for (size_t i = 0; i < shapes.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(name + ".hst", ec);
        std::filesystem::remove(name + ".dat", ec);
        std::string why;
        if (!WriteRecordDb(name, shapes[i], &why)) {
            std::fprintf(stderr, "qv_fuzz_seeds: database %zu: %s\n", i, why.c_str());
            // An empty list makes main stop before it writes a seed, so a failure leaves no
            // partial corpus.
            return {};
        }
        const std::string hst = Slurp(name + ".hst"), dat = Slurp(name + ".dat");
        seeds.push_back(dbinput::Encode(0, hst, dat));
        if (i == 2 || i == 7) seeds.push_back(dbinput::Encode(1, hst, dat)); // and stored into
    }
    return seeds;
}

// Lays out one script: the id, the number of commands, a 1, four 32-bit values for each command,
// then one string. Script(7, 3) has the values 0 to 3, 10 to 13 and 20 to 23, so each value tells
// its command and place.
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

// An empty list is the sign of failure to main, so each kind has to give at least one seed.
std::vector<std::string> Seeds(const std::string& kind)
{
    if (kind == "recorddb") return DatabaseSeeds();
    if (kind == "scriptpack") {
        // The packs cover scripts without commands, no script at all, and an empty entry between
        // two filled ones.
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
        // A 64 by 20 picture whose value is x / 9 + y / 5, so it has flat patches and steps in
        // both directions: 0 at the top left, 7 + 3 = 10 at the bottom right.
        std::vector<uint8_t> pixels(64 * 20);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i % 64) / 9 + (i / 64) / 5);
        // In PCX a byte with its two top bits set is a run count, so a pixel of 0xC3 can't be
        // stored as a plain byte and has to be written as a run.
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
    // Exit code 2 means nothing was written; 1 means that writing a seed failed, and earlier seeds
    // may already be in the folder.
    if (seeds.empty()) {
        std::fprintf(stderr, "qv_fuzz_seeds: unknown kind %s\n", argv[1]);
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!WriteFileBytes(std::string(argv[2]) + "/seed-" + std::to_string(i), seeds[i])) return 1;
    return 0;
}
