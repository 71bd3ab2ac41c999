// The record database programs, run as a user runs them.

#include "TempDir.h"
#include "packwriters/ByteWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The status stays -1 when the shell could not be started or the command did not exit normally, so
// such a run never passes for a success.
struct ShellRun
{
    int status = -1;
    std::string out;
};

// Runs COMMAND through the shell, capturing its standard output.
ShellRun Shell(const std::string& command)
{
    ShellRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[65536];
    // Appending by count keeps the zero bytes of binary output. The pipe is read to its end before
    // pclose, which waits for the command.
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int s = pclose(p);
    r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

// Makes one shell word of S, which must not hold a single quote itself.
std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

} // namespace

// Packs a tree of generated files, then compares the listing and the extracted bytes with what was
// written. The fixed seed gives the same sizes and contents on every run.
TEST(OrvToolsTest, PackThenCatEveryFile)
{
    TempDir dir;
    std::mt19937 rng(7);
    std::vector<std::pair<std::string, std::string>> files; // key, path
    for (int i = 0; i < 300; ++i) {
        // A third of the files lie directly in images and the rest in seven subfolders, so the
        // packer has to walk down and keep the relative path in the key.
        const std::string sub = i % 3 == 0 ? "" : "menu" + std::to_string(i % 7) + "/";
        fs::create_directories(dir / ("images/" + sub));
        const std::string name = sub + "pic-" + std::to_string(i) + (i % 2 ? ".png" : ".tga");
        // Sizes run from 0 to 8999 bytes, from an empty file to one that takes many 512-byte
        // blocks.
        std::string bytes(static_cast<size_t>(rng() % 9000), '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        ASSERT_TRUE(WriteFileBytes(dir / ("images/" + name), bytes));
        // The key is "./images/" plus the path below the packed folder: i = 1 gives
        // "./images/menu1/pic-1.png". The contents are kept beside it for the comparison.
        files.push_back({"./images/" + name, bytes});
    }
    const ShellRun pack =
        Shell(std::string(QV_ORVPACK) + " " + Quote(dir / "images") + " " + Quote(dir / "orv"));
    ASSERT_EQ(pack.status, 0) << pack.out;
    const ShellRun list = Shell(std::string(QV_ORVLS) + " " + Quote(dir / "orv"));
    ASSERT_EQ(list.status, 0);
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 300);
    // One orvcat for every key: the stored files come out one after the other, in the order asked.
    std::string command = std::string(QV_ORVCAT) + " " + Quote(dir / "orv");
    for (const auto& [key, bytes] : files) command += " " + Quote(key);
    const ShellRun cat = Shell(command);
    ASSERT_EQ(cat.status, 0);
    // Nothing separates the files in the output, so the position moves on by the known sizes. The
    // final check that it equals the output's length rules out extra bytes at the end.
    size_t at = 0;
    for (const auto& [key, bytes] : files) {
        // Tested first because compare throws when its start lies past the end of the string.
        ASSERT_LE(at + bytes.size(), cat.out.size()) << key;
        ASSERT_EQ(cat.out.compare(at, bytes.size(), bytes), 0) << key;
        at += bytes.size();
        EXPECT_NE(list.out.find(key + " " + std::to_string(bytes.size()) + "\n"), std::string::npos) << key;
    }
    EXPECT_EQ(at, cat.out.size());
}

TEST(OrvToolsTest, RefuseMissingLockedAndDamagedWithOneLine)
{
    TempDir dir;
    fs::create_directories(dir / "images");
    WriteFileBytes(dir / "images/a.png", std::string(600, 'a'));
    ASSERT_EQ(Shell(std::string(QV_ORVPACK) + " " + Quote(dir / "images") + " " + Quote(dir / "orv")).status,
              0);
    const std::string db = Quote(dir / "orv");
    const std::string err = " 2>" + Quote(dir / "err.txt");
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        std::string command;
    };
    // The cases share one database and run in order, each on what the earlier ones left: the lock
    // file stays until the damaged header case removes it, and the header is mended before the
    // chain is broken.
    const Case cases[] = {
        {"missing", [] {}, std::string(QV_ORVLS) + " " + Quote(dir / "none")},
        {"missing for cat", [] {}, std::string(QV_ORVCAT) + " " + Quote(dir / "none") + " ./images/a.png"},
        {"missing key", [] {}, std::string(QV_ORVCAT) + " " + db + " ./images/b.png"},
        {"missing key after a good one", [] {},
         std::string(QV_ORVCAT) + " " + db + " ./images/a.png ./images/b.png"},
        {"locked", [&] { WriteFileBytes(dir / "orv.lock", std::string(1, '\0')); },
         std::string(QV_ORVLS) + " " + db},
        {"locked for packing", [&] { WriteFileBytes(dir / "orv.lock", std::string(1, '\1')); },
         std::string(QV_ORVPACK) + " " + Quote(dir / "images") + " " + db},
        {"damaged header",
         [&] {
             fs::remove(dir / "orv.lock");
             PatchFile(dir / "orv.hst", 4, U32Bytes(1000));
         },
         std::string(QV_ORVCAT) + " " + db + " ./images/a.png"},
        {"damaged chain",
         [&] {
             PatchFile(dir / "orv.hst", 4, U32Bytes(4));
             // This is the link of block 1, the file's first. Ending the chain there leaves 512
             // bytes of blocks for a file whose recorded size is 600.
             PatchFile(dir / "orv.hst", 57344 + 4, U32Bytes(0xFFFFFFFF));
         },
         std::string(QV_ORVCAT) + " " + db + " ./images/a.png"},
        {"damaged inode", [&] { PatchFile(dir / "orv.hst", 53248 + 4, U32Bytes(0xFFFFFFFF)); },
         std::string(QV_ORVLS) + " " + db},
    };
    for (const Case& c : cases) {
        c.prepare();
        const ShellRun r = Shell(c.command + err);
        EXPECT_NE(r.status, 0) << c.what;
        const std::string text = ReadFileBytes(dir / "err.txt");
        // One line exactly: a silent failure and a flood of messages both count as wrong.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.what << ": " << text;
    }
}
