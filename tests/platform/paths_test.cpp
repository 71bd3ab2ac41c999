#include "platform/Paths.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(PathsTest, BackslashesAndLetterCaseResolveToTheFileThere)
{
    const fs::path root = fs::temp_directory_path() / "qv-paths-test";
    fs::remove_all(root);
    fs::create_directories(root / "Data" / "MapInfo");
    std::ofstream(root / "Data" / "MapInfo" / "Map01.bin") << "x";
    const std::string base = root.string();

    struct Case
    {
        std::string asked, found;
    };
    const Case cases[] = {
        {base + "\\Data\\MapInfo\\Map01.bin", base + "/Data/MapInfo/Map01.bin"},
        {base + "/data/mapinfo/MAP01.BIN", base + "/Data/MapInfo/Map01.bin"},
        // A missing file keeps its own name below the folders that were found.
        {base + "/DATA/new\\Save0001.sav", base + "/Data/new/Save0001.sav"},
        {base + "/./data/./MapInfo", base + "/./Data/./MapInfo"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::ResolvePath(c.asked), c.found) << c.asked;

    // Relative paths stay relative to the working folder.
    const fs::path before = fs::current_path();
    fs::current_path(root);
    EXPECT_EQ(plat::ResolvePath("data\\MAPINFO\\map01.bin"), "Data/MapInfo/Map01.bin");
    fs::current_path(before);
    fs::remove_all(root);
}

// Case is folded for the 26 letters and nothing else: the letters at both ends of each alphabet
// are found in the other case, the characters just outside them ("@" and "[" around "A" to "Z",
// "`" and "{" around "a" to "z", each 32 away from its neighbour across the case) are not.
TEST(PathsTest, LetterCaseFoldsExactlyTheLettersAToZ)
{
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    struct Case
    {
        std::string stored, asked;
        bool found;
    };
    const Case cases[] = {
        {"A1.bin", "a1.bin", true},  {"Z2.bin", "z2.bin", true},  {"a3.bin", "A3.bin", true},
        {"z4.bin", "Z4.bin", true},  {"@5.bin", "`5.bin", false}, {"`6.bin", "@6.bin", false},
        {"[7.bin", "{7.bin", false}, {"{8.bin", "[8.bin", false},
    };
    for (const Case& c : cases) std::ofstream(dir / c.stored) << "x";
    for (const Case& c : cases)
        EXPECT_EQ(plat::ResolvePath(dir / c.asked), dir / (c.found ? c.stored : c.asked)) << c.asked;
}
