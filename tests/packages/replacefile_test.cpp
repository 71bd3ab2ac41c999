// A file of the player's written whole: the old file or the new one, never a mix, never through
// whatever stands at some name.
#include "packages/ReplaceFile.h"

#include "../TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::string> Listing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFileTest, ReplacesTheFileAndWhatALinkThereIsNotItsTarget)
{
    TempDir dir;
    std::string why = "stale";
    // The folder is made; the file is as readable as one written plainly.
    ASSERT_TRUE(WriteFileReplacing(dir / "Saves/a.sav", Bytes("first"), &why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(ReadFileBytes(dir / "Saves/a.sav"), "first");
    const mode_t mask = umask(0);
    umask(mask);
    struct stat st
    {
    };
    ASSERT_EQ(stat((dir / "Saves/a.sav").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask);
    ASSERT_TRUE(WriteFileReplacing(dir / "Saves/a.sav", Bytes("second")));
    EXPECT_EQ(ReadFileBytes(dir / "Saves/a.sav"), "second");
    // A link at the name is replaced by the file; what it pointed to stays.
    std::ofstream(dir / "target") << "target";
    fs::create_symlink(dir / "target", dir / "Saves/b.sav");
    ASSERT_TRUE(WriteFileReplacing(dir / "Saves/b.sav", Bytes("third")));
    EXPECT_EQ(fs::symlink_status(dir / "Saves/b.sav").type(), fs::file_type::regular);
    EXPECT_EQ(ReadFileBytes(dir / "target"), "target");
    EXPECT_EQ(Listing(dir / "Saves"), (std::vector<std::string>{"a.sav", "b.sav"}));
}

// A write that fails half way leaves the old file whole and no temporary file behind.
TEST(ReplaceFileTest, AFailedWriteLeavesTheOldFile)
{
    TempDir dir;
    ASSERT_TRUE(WriteFileReplacing(dir / "a.sav", Bytes("old")));
    std::string why;
    EXPECT_FALSE(WriteFileReplacing(
        dir / "a.sav",
        [](int fd) {
            (void)!::write(fd, "new, but cut", 12);
            errno = ENOSPC;
            return false;
        },
        &why));
    EXPECT_EQ(why, "cannot write " + (dir / "a.sav") + ": No space left on device");
    EXPECT_EQ(ReadFileBytes(dir / "a.sav"), "old");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"a.sav"});
    // A folder standing at the name cannot be replaced: it stays, and so does nothing else.
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(WriteFileReplacing(dir / "folder", Bytes("x"), &why));
    EXPECT_NE(why.find("cannot write " + (dir / "folder")), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.sav", "folder"}));
}

mode_t ModeOf(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A replaced file keeps the permissions the player gave it, whatever the umask; one whose owner may
// not write it is the player's to keep: it is left as it is.
TEST(ReplaceFileTest, AReplacedFileKeepsItsModeAndAReadOnlyOneIsLeftAsItIs)
{
    TempDir dir;
    const mode_t mask = umask(022);
    for (const mode_t mode : {0600, 0640, 0664, 0666, 0700}) {
        const std::string path = dir / ("m" + std::to_string(mode));
        ASSERT_TRUE(WriteFileReplacing(path, Bytes("old")));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileReplacing(path, Bytes("new")));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(ReadFileBytes(path), "new");
    }
    umask(mask);
    const std::string kept = dir / "kept.sav";
    ASSERT_TRUE(WriteFileReplacing(kept, Bytes("mine")));
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    std::string why;
    EXPECT_FALSE(WriteFileReplacing(kept, Bytes("over"), &why));
    EXPECT_EQ(why, "cannot write " + kept + ": it is read-only (mode 0444), left as it is");
    EXPECT_EQ(ReadFileBytes(kept), "mine");
    EXPECT_EQ(ModeOf(kept), 0444u);
    for (const std::string& name : Listing(dir.Path())) EXPECT_NE(name[0], '.') << name;
}

// The log's door: a file of its own, emptied; never a pipe (no reader is waited for), a folder or
// whatever a link at the name points to.
TEST(ReplaceFileTest, AFileOpenedToWriteIsARegularFileOfItsOwn)
{
    TempDir dir;
    std::ofstream(dir / "log") << "old lines";
    std::string why;
    int fd = OpenFileToWrite(dir / "log", &why);
    ASSERT_GE(fd, 0) << why;
    EXPECT_EQ(::write(fd, "new", 3), 3);
    ::close(fd);
    EXPECT_EQ(ReadFileBytes(dir / "log"), "new");
    const mode_t mask = umask(0);
    umask(mask);
    fd = OpenFileToWrite(dir / "made", &why);
    ASSERT_GE(fd, 0) << why;
    ::close(fd);
    EXPECT_EQ(ModeOf(dir / "made"), 0644 & ~mask);

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    std::ofstream(dir / "target") << "target";
    fs::create_symlink(dir / "target", dir / "link");
    const struct
    {
        const char* name;
        const char* why;
    } refused[] = {
        {"pipe", "not a regular file"}, {"folder", "Is a directory"}, {"link", "a link stands at its name"}};
    for (const auto& r : refused) {
        EXPECT_EQ(OpenFileToWrite(dir / r.name, &why), -1) << r.name;
        EXPECT_EQ(why, "cannot write " + (dir / r.name) + ": " + r.why);
    }
    EXPECT_EQ(ReadFileBytes(dir / "target"), "target");
}

// The small verbs keep what their callers rely on: a new file is new and never made through a
// link, a folder opened not to be followed is never reached through one, and a record opened to
// be read is never a link's target and never waits for a pipe's writer (what it opened, a folder
// or a pipe, its caller judges).
TEST(ReplaceFileTest, TheSmallVerbsNeverGoThroughALinkOrWaitOnAPipe)
{
    TempDir dir;
    std::ofstream(dir / "target") << "target";
    fs::create_symlink(dir / "target", dir / "link");
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder", dir / "folder-link");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct
    {
        const char* name;
        bool made;     // CreateNewFile
        bool readable; // OpenOwnFileToRead
        bool folder;   // OpenFolder, not following a link
        bool viaLink;  // OpenFolder, following a link
    } cases[] = {
        {"new", true, false, false, false},         {"target", false, true, false, false},
        {"link", false, false, false, false},       {"folder", false, true, true, true},
        {"folder-link", false, false, false, true}, {"pipe", false, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenOwnFileToRead(dir / c.name).IsOpen(), c.readable) << c.name;
        EXPECT_EQ(OpenFolder(dir / c.name, true).IsOpen(), c.folder) << c.name;
        EXPECT_EQ(OpenFolder(dir / c.name).IsOpen(), c.viaLink) << c.name;
        EXPECT_EQ(CreateNewFile(dir / c.name).IsOpen(), c.made) << c.name;
    }
    EXPECT_EQ(ReadFileBytes(dir / "target"), "target");
    // A write that must land whole, and the folder's own sync.
    const C_OpenFile made = CreateNewFile(dir / "whole", 0600);
    ASSERT_TRUE(made);
    EXPECT_EQ(WriteWhole(made.Fd(), "whole", 5), 0);
    EXPECT_EQ(ReadFileBytes(dir / "whole"), "whole");
    EXPECT_EQ(ModeOf(dir / "whole") & 0700, 0600);
    EXPECT_TRUE(SyncFolder(dir.Path()));
    EXPECT_FALSE(SyncFolder(dir / "missing"));
    // Renamed and removed as the system does, errno telling why not.
    EXPECT_TRUE(RenameFile(dir / "whole", dir / "renamed"));
    EXPECT_FALSE(RenameFile(dir / "whole", dir / "again"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(RemoveFile(dir / "renamed"));
    EXPECT_FALSE(RemoveFile(dir / "renamed"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(RemoveFile(dir / "folder")); // a folder is no file to remove
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

// Only the door's own leftovers go: the pattern of a final name the caller writes, a regular file
// of this user, older than the cut.
TEST(ReplaceFileTest, LeftoversOfDeadWritersAreRemovedAndNothingElse)
{
    TempDir dir;
    const auto isFinal = [](std::string_view name) { return name == "Tevrin.ini" || name == "Save0001.sav"; };
    const std::vector<std::string> gone = {".Tevrin.ini.AbC123", ".Save0001.sav.zz09QQ"};
    const std::vector<std::string> stay = {"Tevrin.ini",         ".Tevrin.ini.AbC12", ".Tevrin.ini.AbC1234",
                                           ".Tevrin.ini.AbC12!", "Tevrin.ini.AbC123", ".tevrin.ini.AbC123x",
                                           ".other.dat.AbC123",  ".Tevrin.ini.",      ".Save0002.sav.AbC123"};
    for (const auto& name : gone) std::ofstream(dir / name) << "x";
    for (const auto& name : stay) std::ofstream(dir / name) << "x";
    fs::create_directory(dir / ".Save0001.sav.Folder");
    fs::create_symlink(dir / "Tevrin.ini", dir / ".Tevrin.ini.Link00");
    // A writer at work now: its file is newer than the cut.
    const auto cut = std::chrono::system_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(dir / ".Tevrin.ini.Busy00") << "x";
    EXPECT_EQ(RemoveStaleReplacements(dir.Path(), isFinal, cut), 2);
    std::vector<std::string> left = stay;
    left.insert(left.end(), {".Save0001.sav.Folder", ".Tevrin.ini.Link00", ".Tevrin.ini.Busy00"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Listing(dir.Path()), left);
    // Without a cut, only what is older than this program.
    EXPECT_EQ(RemoveStaleReplacements(dir.Path(), isFinal), 0);
    EXPECT_EQ(RemoveStaleReplacements(dir / "missing", isFinal), 0);
}

} // namespace
