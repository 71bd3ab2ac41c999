// The door finds a file whatever the letter case of its name and of the folders above it: copies
// of the data come in capitals, in small letters or mixed.
#include "packages/OpenFile.h"
#include "packages/PackFile.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include "../TempDir.h"
#include "packwriters/RecordDbWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

void WriteNamed(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadThrough(const std::string& path)
{
    const C_StdioFile file = OpenStdioToRead(path);
    if (!file) return "(not opened)";
    std::string out;
    char chunk[64];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) out.append(chunk, n);
    return out;
}

std::vector<std::string> g_doorNotes;
void CollectDoorNote(const std::string& line)
{
    g_doorNotes.push_back(line);
}

TEST(AnyCaseTest, EachComponentIsFoundInAnyCase)
{
    TempDir dir;
    fs::create_directories(dir / "Data/MapInfo");
    WriteNamed(dir / "Data/MapInfo/Map01.bin", "map");
    const std::string base = dir.Path();
    struct Case
    {
        std::string asked, found;
    };
    const Case cases[] = {
        {"Data/MapInfo/Map01.bin", "Data/MapInfo/Map01.bin"},
        {"DATA/MAPINFO/MAP01.BIN", "Data/MapInfo/Map01.bin"},
        {"dAtA/mapINFO/map01.BIN", "Data/MapInfo/Map01.bin"},
        {"DATA/MAPINFO/Map01.bin", "Data/MapInfo/Map01.bin"}, // only the folders differ
        {"data\\mapinfo\\MAP01.BIN", "Data/MapInfo/Map01.bin"},
        // From the first component that matches nothing on, the rest is kept as spelled.
        {"data/NEW/mapinfo/Save0001.SAV", "Data/NEW/mapinfo/Save0001.SAV"},
        {"data/mapinfo/MAP02.BIN", "Data/MapInfo/MAP02.BIN"},
        {"data/mapinfo/../MAPINFO/map01.bin", "Data/MapInfo/../MapInfo/Map01.bin"},
        {"data/./mapinfo/", "Data/./MapInfo/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveAnyCase(base + "/" + c.asked), base + "/" + c.found) << c.asked;
        const bool there = fs::exists(base + "/" + c.found);
        EXPECT_EQ(ExistsAnyCase(base + "/" + c.asked), there) << c.asked;
        if (c.found.back() == 'n') {
            EXPECT_EQ(ReadThrough(base + "/" + c.asked), "map") << c.asked;
        }
    }
    EXPECT_EQ(ResolveAnyCase(""), "");
    EXPECT_FALSE(ExistsAnyCase(""));

    // Relative paths stay relative to the working folder.
    const fs::path before = fs::current_path();
    fs::current_path(base);
    EXPECT_EQ(ResolveAnyCase("DATA/mapinfo/map01.bin"), "Data/MapInfo/Map01.bin");
    EXPECT_EQ(ReadThrough("data/MAPINFO/map01.BIN"), "map");
    fs::current_path(before);

    // A file that is there in no case is missing, as always.
    errno = 0;
    EXPECT_FALSE(OpenFileToRead(base + "/data/mapinfo/map03.bin"));
    EXPECT_EQ(errno, ENOENT);
}

// Several names that differ only in case: the one spelled as asked, else the byte-wise smallest,
// whatever the order the folder lists them in.
TEST(AnyCaseTest, TheExactSpellingWinsThenTheSmallestName)
{
    for (const bool smallFirst : {false, true}) {
        TempDir dir;
        const char* const order[] = {"orv.HST", "Orv.hst", "ORV.HST"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = order[smallFirst ? 2 - i : i];
            WriteNamed(dir / name, name);
        }
        struct Case
        {
            const char* asked;
            const char* found;
        };
        const Case cases[] = {
            {"Orv.hst", "Orv.hst"}, {"ORV.HST", "ORV.HST"}, {"orv.HST", "orv.HST"},
            {"orv.hst", "ORV.HST"}, {"oRv.HsT", "ORV.HST"},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(ResolveAnyCase(dir / c.asked), dir / c.found) << c.asked;
            EXPECT_EQ(ReadThrough(dir / c.asked), c.found) << c.asked;
        }
    }
}

// A folder once listed is listed again when something is made, renamed or removed in it: what a
// look-up found before never hides what is there now.
TEST(AnyCaseTest, AFolderListedBeforeShowsWhatChangedInIt)
{
    TempDir dir;
    WriteNamed(dir / "SAVE0001.SAV", "one");
    EXPECT_EQ(ResolveAnyCase(dir / "save0001.sav"), dir / "SAVE0001.SAV");
    EXPECT_EQ(ResolveAnyCase(dir / "save0002.sav"), dir / "save0002.sav");
    // Made within the same tick of a coarse file-system clock: the folder's time has not moved.
    struct stat listed
    {
    };
    ASSERT_EQ(::stat(dir.Path().c_str(), &listed), 0);
    WriteNamed(dir / "SAVE0002.SAV", "two");
    const timespec times[2] = {listed.st_atim, listed.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path().c_str(), times, 0), 0);
    EXPECT_EQ(ReadThrough(dir / "save0002.sav"), "two");
    fs::rename(dir / "SAVE0001.SAV", dir / "Save0001.SAV");
    EXPECT_EQ(ReadThrough(dir / "save0001.sav"), "one");
    fs::remove(dir / "Save0001.SAV");
    errno = 0;
    EXPECT_FALSE(OpenFileToRead(dir / "save0001.sav"));
    EXPECT_EQ(errno, ENOENT);
}

// The door's refusal holds for whatever the name is found as: a pipe at the name in capitals is
// refused at once, named once, never waited on.
TEST(AnyCaseTest, APipeFoundInAnotherCaseIsStillRefused)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "ORV.HST").c_str(), 0600), 0);
    g_doorNotes.clear();
    SetOpenFileNoteSink(CollectDoorNote);
    alarm(10);
    errno = 0;
    EXPECT_FALSE(OpenFileToRead(dir / "orv.hst"));
    EXPECT_EQ(errno, ESPIPE);
    alarm(0);
    SetOpenFileNoteSink(nullptr);
    ASSERT_EQ(g_doorNotes.size(), 1u);
    EXPECT_EQ(g_doorNotes[0], dir / "ORV.HST: not a regular file (a named pipe), not read");
}

// The readers behind the door: the record database and the simple pack, every file name in
// capitals, are read under the names the game gives them.
TEST(AnyCaseTest, TheArchiveAndThePacksOpenInCapitals)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"./images/a.tga", "picture"}}));
    fs::rename(dir / "orv.hst", dir / "ORV.HST");
    fs::rename(dir / "orv.dat", dir / "ORV.DAT");
    {
        C_ResourceArchive archive(dir / "orv", kRecordDbReadOnly);
        ASSERT_TRUE(archive.IsOpen()) << archive.OpenFailure();
        const uint8_t* entry = archive.ReadEntry("./images/a.tga");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry), archive.EntrySize()), "picture");
    }
    // A lock in capitals locks as the lock does.
    WriteNamed(dir / "ORV.LOCK", std::string(1, '\0'));
    {
        C_ResourceArchive archive(dir / "orv", kRecordDbReadOnly);
        EXPECT_FALSE(archive.IsOpen());
        EXPECT_EQ(archive.OpenFailure(), dir / "orv.lock locks the database");
    }
    fs::remove(dir / "ORV.LOCK");
    // The index alone: the blocks are told missing, not both.
    fs::remove(dir / "ORV.DAT");
    {
        C_ResourceArchive archive(dir / "orv", kRecordDbReadOnly);
        EXPECT_EQ(archive.OpenFailure(), dir / "orv.dat is missing");
    }

    // The hit-map pack: its file in capitals, its entry names in capitals with "\" separators.
    fs::create_directories(dir / "DATA");
    ASSERT_TRUE(WriteSimplePack(dir / "DATA/CHKHIT.DAT", {{"IMAGES\\MENU00\\TESTHIT.PCX", "hits"}}));
    C_PackFile pack;
    ASSERT_TRUE(PackFileOpen(dir / "data/chkhit.dat", &pack));
    char buffer[16] = {};
    EXPECT_EQ(PackFileReadEntry(&pack, "images\\menu00\\Testhit.pcx", buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "hits");
    PackFileClose(&pack);
}

} // namespace
