/*
 * Exercises C_ResourceArchive, which reads and packs pictures kept in a record database, a pair of
 * files ending in .hst and .dat. The tests work in temporary folders of their own and check the
 * pointer, size and failure text that an open or a read leaves behind. The second constructor
 * argument decides what happens when the database is missing: 3 creates it, 1 fails. The archive
 * keeps the state of its last read, so a check of size or failure text has to follow the read it
 * belongs to.
 */
#include "TempDir.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/RecordDbWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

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

    // Differs from the stored key only in the case of one letter. The miss also clears the size
    // and pointer left by the read of B.tga.
    EXPECT_EQ(archive.ReadEntry("./images/menu02/b.tga"), nullptr);
    EXPECT_EQ(archive.EntrySize(), 0);
    EXPECT_EQ(archive.EntryData(), nullptr);

    // A stored file of zero bytes gives a non-null pointer with size 0, so the pointer, not the
    // size, tells an empty entry from a missing one.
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
    // GetInstance takes no path and looks for orv in the working folder, so the test moves into an
    // empty folder first. That is why the message below names the files without a folder.
    fs::current_path(dir.Path());
    C_ResourceArchive* a = C_ResourceArchive::GetInstance();
    EXPECT_EQ(C_ResourceArchive::GetInstance(), a);
    // Opened read-only: a folder without the database gets no files.
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(a->OpenFailure(), "orv.hst and orv.dat are missing");
    delete a;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    fs::current_path(before);
}

TEST(ResourceArchiveTest, OpenFailureNamesTheFileAndWhy)
{
    TempDir dir;
    {
        C_ResourceArchive packer(dir / "orv", 3);
        ASSERT_TRUE(packer.IsOpen());
        EXPECT_EQ(packer.OpenFailure(), "");
    }
    // Taken after the packer's scope has closed the database, so these are the finished bytes that
    // the last case puts back.
    const std::string hst = ReadFileBytes(dir / "orv.hst");
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        std::string reason;
    };
    // The cases share one folder and must run in this order, because each later one first undoes
    // the damage before it: orv.dat is moved away, then brought back while orv.hst is zeroed, then
    // orv.hst is restored and the lock added.
    const Case cases[] = {
        {"no .dat", [&] { fs::rename(dir / "orv.dat", dir / "kept.dat"); }, dir / "orv.dat is missing"},
        {"damaged .hst",
         [&] {
             fs::rename(dir / "kept.dat", dir / "orv.dat");
             WriteFileBytes(dir / "orv.hst", std::string(hst.size(), '\0'));
         },
         dir / "orv.hst and " + dir / "orv.dat are damaged"},
        {"locked",
         [&] {
             WriteFileBytes(dir / "orv.hst", hst);
             WriteFileBytes(dir / "orv.lock", std::string(1, '\0'));
         },
         dir / "orv.lock locks the database"},
    };
    for (const Case& c : cases) {
        c.prepare();
        C_ResourceArchive archive(dir / "orv", 1);
        EXPECT_FALSE(archive.IsOpen()) << c.what;
        // With position 0, rfind can match only at the start, so this compares a prefix and the
        // archive may add detail after the reason.
        EXPECT_EQ(archive.OpenFailure().rfind(c.reason, 0), 0u) << c.what << ": " << archive.OpenFailure();
    }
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
    // Leads back to the folder that holds images, so a packer that followed it would come round to
    // the same files again.
    fs::create_directory_symlink(dir.Path(), dir / "images/looped");

    const fs::path cwd = fs::current_path();
    {
        C_ResourceArchive archive(dir / "orv", 3);
        std::string why;
        // Two files qualify: a.png at the top and b.tga one folder down. d.png lies two folders
        // down, and the rest are hidden, in a hidden folder or reached through a link.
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

TEST(ResourceArchiveTest, AFailedReadSaysWhyAndACutBlockFileIsRefusedWhole)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"./images/a.png", std::string(600, 'a')}}));
    {
        C_ResourceArchive archive(dir / "orv", 1);
        ASSERT_TRUE(archive.IsOpen());
        EXPECT_EQ(archive.ReadEntry("./images/none.png"), nullptr);
        EXPECT_EQ(archive.EntryFailure(), "not in the archive");
        EXPECT_NE(archive.ReadEntry("./images/a.png"), nullptr);
        EXPECT_EQ(archive.EntryFailure(), "");
    }
    // One byte short: every stored file would be refused, so the archive is, naming the file.
    const fs::path dat = dir / "orv.dat";
    const auto size = fs::file_size(dat);
    fs::resize_file(dat, size - 1);
    C_ResourceArchive archive(dir / "orv", 1);
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_EQ(archive.OpenFailure(), dat.string() + " is cut short: " + std::to_string(size - 1) +
                                         " bytes, not a whole number of 512-byte blocks");
    // A refused archive still answers reads, with null and a reason different from the one for a
    // key that is not stored.
    EXPECT_EQ(archive.ReadEntry("./images/a.png"), nullptr);
    EXPECT_EQ(archive.EntryFailure(), "the picture archive is not open");
}
