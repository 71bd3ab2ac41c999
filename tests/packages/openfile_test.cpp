// The door every file of the game is opened through, and the packed-data readers behind it: what
// is not a regular file is refused at once, with one note naming it, and never waited on.
#include "packages/CmbLnkPack.h"
#include "packages/OpenFile.h"
#include "packages/PackFile.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"

#include "../TempDir.h"
#include "packwriters/RecordDbWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

namespace {

std::vector<std::string> g_notes;
void Collect(const std::string& line)
{
    g_notes.push_back(line);
}

// Notes collected while it stands; a reader that would wait on a pipe ends the test program
// within seconds instead of hanging it.
struct Watched
{
    Watched()
    {
        g_notes.clear();
        SetOpenFileNoteSink(Collect);
        alarm(10);
    }
    ~Watched()
    {
        alarm(0);
        SetOpenFileNoteSink(nullptr);
    }
};

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(OpenFileTest, ARegularFileOpensBlockingWithItsSize)
{
    TempDir dir;
    WriteText(dir / "a.bin", "hello");
    Watched watched;
    C_OpenFile file = OpenFileToRead(dir / "a.bin");
    ASSERT_TRUE(file);
    EXPECT_EQ(file.Size(), 5);
    EXPECT_EQ(fcntl(file.Fd(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(file.Fd(), F_GETFD) & FD_CLOEXEC, 0);
    C_StdioFile stream = OpenStdioToRead(dir / "a.bin");
    ASSERT_TRUE(stream);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, stream.get()), 5u);
    EXPECT_STREQ(text, "hello");
    // A missing file is no news: the reader tells it as it always has.
    errno = 0;
    EXPECT_FALSE(OpenFileToRead(dir / "missing"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(g_notes.empty());
}

TEST(OpenFileTest, WhatIsNotARegularFileIsRefusedWithOneNote)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    const struct
    {
        std::string path;
        const char* kind;
        int error;
    } cases[] = {
        {dir / "pipe", "a named pipe", ESPIPE},
        {dir / "folder", "a folder", EISDIR},
        {"/dev/null", "a device", ESPIPE},
    };
    for (const auto& c : cases) {
        for (bool stdio : {false, true}) {
            Watched watched;
            errno = 0;
            const bool opened = stdio ? OpenStdioToRead(c.path) != nullptr : OpenFileToRead(c.path).IsOpen();
            EXPECT_FALSE(opened) << c.path;
            EXPECT_EQ(errno, c.error) << c.path;
            ASSERT_EQ(g_notes.size(), 1u) << c.path;
            EXPECT_EQ(g_notes[0], c.path + ": not a regular file (" + c.kind + "), not read");
        }
    }
}

// The database with its part PART swapped for a named pipe: refused, the pipe named as the reason.
bool PartRefused(const TempDir& dir, const std::string& part)
{
    std::filesystem::rename(dir / part, dir / (part + ".kept"));
    mkfifo((dir / part).c_str(), 0600);
    C_ResourceArchive archive(dir / "orv", kRecordDbReadOnly);
    const bool refused =
        !archive.IsOpen() && archive.OpenFailure() == dir / (part + " is not a regular file");
    std::filesystem::remove(dir / part);
    std::filesystem::rename(dir / (part + ".kept"), dir / part);
    return refused;
}

// Each reader of packed data, with a named pipe where its file should be: it fails as for a file
// it cannot open, at once, and the pipe is named once.
TEST(OpenFileTest, ThePackedDataReadersGoOnPastAPipe)
{
    TempDir dir;
    const std::string pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A record database beside it, whose parts are swapped for the pipe one at a time.
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"./images/a.tga", std::string(10, 1)}}));
    const struct
    {
        const char* what;
        std::string named;
        std::function<bool()> read; // true when the reader went on as it should
    } cases[] = {
        {"simple pack", pipe,
         [&] {
             C_PackFile pack;
             return !PackFileOpen(pipe, &pack);
         }},
        {"script pack", pipe,
         [&] {
             C_CmbLnkPack pack;
             return pack.Load(pipe) == 0 && !pack.Missing();
         }},
        {"record index", dir / "orv.hst", [&] { return PartRefused(dir, "orv.hst"); }},
        {"record blocks", dir / "orv.dat", [&] { return PartRefused(dir, "orv.dat"); }},
        {"record lock", dir / "orv.lock",
         [&] {
             // A lock that cannot be read locks nothing: the pictures are still there.
             mkfifo((dir / "orv.lock").c_str(), 0600);
             C_ResourceArchive archive(dir / "orv", kRecordDbReadOnly);
             std::filesystem::remove(dir / "orv.lock");
             return archive.IsOpen() && archive.ReadEntry("./images/a.tga") != nullptr;
         }},
    };
    for (const auto& c : cases) {
        Watched watched;
        EXPECT_TRUE(c.read()) << c.what;
        ASSERT_EQ(g_notes.size(), 1u) << c.what;
        EXPECT_EQ(g_notes[0].rfind(c.named + ": not a regular file (a named pipe)", 0), 0u) << g_notes[0];
    }
}

} // namespace
