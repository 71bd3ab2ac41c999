#include "TempDir.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/RecordDbWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ResourceArchiveTest, ReadsEntriesByExactKey)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(
        dir / "orv",
        {{"./images/a.png", "first"}, {"./images/menu02/B.tga", "second!"}, {"./images/empty.png", ""}}));
    C_ResourceArchive archive(dir / "orv", 3);
    ASSERT_TRUE(archive.IsOpen());
    const uint8_t* a = archive.ReadEntry("./images/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a), archive.EntrySize()), "first");
    const uint8_t* b = archive.ReadEntry("./images/menu02/B.tga");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(archive.EntryData(), b);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), archive.EntrySize()), "second!");

    EXPECT_EQ(archive.ReadEntry("./images/menu02/b.tga"), nullptr);
    EXPECT_EQ(archive.EntrySize(), 0);
    EXPECT_EQ(archive.EntryData(), nullptr);

    EXPECT_NE(archive.ReadEntry("./images/empty.png"), nullptr);
    EXPECT_EQ(archive.EntrySize(), 0);
    archive.FreeEntry();
    EXPECT_EQ(archive.EntryData(), nullptr);
}

TEST(ResourceArchiveTest, ClosedDatabaseReadsNothing)
{
    TempDir dir;
    C_ResourceArchive archive(dir / "missing", 1);
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_EQ(archive.ReadEntry("./images/a.png"), nullptr);
    EXPECT_EQ(archive.EntrySize(), 0);
}

TEST(ResourceArchiveTest, GetInstanceIsOneObjectUntilDeleted)
{
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    C_ResourceArchive* a = C_ResourceArchive::GetInstance();
    EXPECT_EQ(C_ResourceArchive::GetInstance(), a);
    EXPECT_TRUE(a->IsOpen()); // an empty "orv" was created in the working folder
    delete a;
    EXPECT_TRUE(fs::exists(dir / "orv.hst") && fs::exists(dir / "orv.dat"));
    fs::current_path(before);
}

TEST(ResourceArchiveTest, PackerStoresOneFolderLevelAndSkipsHiddenAndLinks)
{
    TempDir dir;
    fs::create_directories(dir / "images/sub/deeper");
    fs::create_directories(dir / "images/.hiddendir");
    WriteFileBytes(dir / "images/a.png", "A");
    WriteFileBytes(dir / "images/.hidden", "H");
    WriteFileBytes(dir / "images/sub/b.tga", "B");
    WriteFileBytes(dir / "images/sub/.x", "X");
    WriteFileBytes(dir / "images/.hiddendir/c.png", "C");
    WriteFileBytes(dir / "images/sub/deeper/d.png", "D");
    WriteFileBytes(dir / "outside.png", "O");
    fs::create_symlink(dir / "outside.png", dir / "images/link.png");
    fs::create_directory_symlink(dir.Path(), dir / "images/looped");

    const fs::path cwd = fs::current_path();
    {
        C_ResourceArchive archive(dir / "orv", 3);
        std::string why;
        EXPECT_EQ(archive.PackImages(dir / "images", &why), 2) << why;
    }
    EXPECT_EQ(fs::current_path(), cwd);
    C_RecordDb* db = RecordDbOpen(dir / "orv", 1);
    ASSERT_NE(db, nullptr);
    std::vector<std::string> keys;
    EXPECT_TRUE(RecordDbList(db, [&](const std::string& key, int32_t) { keys.push_back(key); }));
    RecordDbClose(db, false);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"./images/a.png", "./images/sub/b.tga"}));
}
