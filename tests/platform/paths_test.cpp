#include "platform/Paths.h"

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
