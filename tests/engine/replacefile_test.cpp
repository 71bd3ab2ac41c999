// A file of the player's written whole: the old file or the new one, never a mix, never through
// whatever stands at some name.
#include "engine/ReplaceFile.h"

#include "../TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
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

} // namespace
