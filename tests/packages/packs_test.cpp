/*
 * Builds script packs and simple packs in memory, checks their layout byte by byte, then writes
 * them to a temporary folder and reads them back through the two readers. The script pack reader
 * loads the whole file and hands out pointers into it, while the simple pack reader keeps the file
 * open and copies an entry into the caller's buffer. Failure paths are checked too: nothing may
 * stay loaded or open after them.
 */
#include "TempDir.h"
#include "packages/CmbLnkPack.h"
#include "packages/Memory.h"
#include "packages/PackFile.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/ScriptPackWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string Script(uint32_t id)
{
    return U32Bytes(id) + std::string(4, '\0'); // id, no commands, no strings
}

// Counts the process's open files as Linux lists them. The listing holds a descriptor of its own,
// but it does so in both calls, so a comparison of two counts is not disturbed.
size_t OpenDescriptors()
{
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd");
         it != std::filesystem::directory_iterator(); ++it)
        ++n;
    return n;
}

} // namespace

TEST(ScriptPackTest, LayoutAndLookups)
{
    TempDir dir;
    const std::string bytes = BuildScriptPack({Script(0), Script(1)});
    // 16 bytes of magic, two scripts of 8 bytes, a 4-byte offset for each script and a 2-byte
    // count: 16 + 16 + 8 + 2 = 42.
    ASSERT_EQ(bytes.size(), 42u);
    // The offsets mark where each script ends, counted from the first script: the second runs from
    // 8 to 16, which gives its size of 8.
    EXPECT_EQ(bytes.substr(32), U32Bytes(8) + U32Bytes(16) + std::string("\x02\x00", 2));
    WriteFileBytes(dir / "Flags.dat", bytes);
    C_CmbLnkPack pack;
    ASSERT_EQ(pack.Load(dir / "Flags.dat"), 1);
    ASSERT_EQ(pack.Count(), 2);
    // Index -1 gives the start of the loaded file, so the first script lies 16 bytes on, just
    // after the magic. As an entry it has no size.
    EXPECT_EQ(pack.GetEntryData(0), pack.GetEntryData(-1) + 16);
    EXPECT_EQ(pack.GetEntrySize(1), 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pack.GetEntryData(1)), 8), Script(1));
    EXPECT_EQ(pack.GetEntrySize(2), 0);
    EXPECT_EQ(pack.GetEntrySize(-1), 0);
    pack.Free();
    EXPECT_EQ(pack.GetEntryData(0), nullptr);
    EXPECT_EQ(pack.Load(dir / "missing.dat"), 0);
}

TEST(ScriptPackTest, MagicIsComparedOnItsFirstThirteenLettersWithoutCase)
{
    struct Case
    {
        const char* magic;
        int count;
    };
    // The V is the thirteenth letter, so the digits after it may differ but an X in its place may
    // not. Load still returns 1 for a wrong magic; only the count of 0 tells that no scripts were
    // taken.
    const Case cases[] = {{"quandacmblnkv100", 1}, {"QuandaCmbLnkV999", 1}, {"QuandaCmbLnkX100", 0}};
    for (const Case& c : cases) {
        TempDir dir;
        WriteFileBytes(dir / "Flags.dat", BuildScriptPack({Script(5)}, c.magic));
        C_CmbLnkPack pack;
        EXPECT_EQ(pack.Load(dir / "Flags.dat"), 1) << c.magic;
        EXPECT_EQ(pack.Count(), c.count) << c.magic;
    }
    TempDir dir;
    WriteFileBytes(dir / "Flags.dat", BuildScriptPack({}));
    C_CmbLnkPack pack;
    EXPECT_EQ(pack.Load(dir / "Flags.dat"), 1);
    EXPECT_EQ(pack.Count(), 0);
}

TEST(ScriptPackTest, AFileTooLargeForMemoryIsRefused)
{
    TempDir dir;
    WriteFileBytes(dir / "Flags.dat", BuildScriptPack({Script(0), Script(1)}));
    C_CmbLnkPack pack;
    // 16 bytes are less than the 42 of the file. The limit outlives the call, so it is lifted
    // before any check; the second load below needs it gone.
    SetAllocationLimitForTest(16);
    const int32_t loaded = pack.Load(dir / "Flags.dat");
    SetAllocationLimitForTest(0);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(pack.Reason(), "too large for the memory left");
    EXPECT_EQ(pack.Count(), 0);
    EXPECT_EQ(pack.GetEntryData(0), nullptr);
    EXPECT_EQ(pack.Load(dir / "Flags.dat"), 1);
    EXPECT_EQ(pack.Count(), 2);
}

TEST(SimplePackTest, LayoutAndLookups)
{
    TempDir dir;
    const std::string one = BuildSimplePack({{"a", "xyz"}});
    // Two 4-byte words, a name field of 260 bytes, a 4-byte size and 3 bytes of data: 8 + 260 + 4
    // + 3 = 275.
    ASSERT_EQ(one.size(), 275u);
    EXPECT_EQ(one.substr(0, 9), U32Bytes(0) + U32Bytes(1) + "a");
    EXPECT_EQ(one.substr(9, 259), std::string(259, '\0'));
    EXPECT_EQ(one.substr(268), U32Bytes(3) + "xyz");

    WriteFileBytes(dir / "p.dat", BuildSimplePack({{"images\\menu13\\hittest.pcx", "first"},
                                                   {"Empty", ""},
                                                   {"IMAGES\\MENU13\\HITTEST.PCX", "second"}},
                                                  0xDEADBEEF));
    C_PackFile pack;
    char buf[64];
    struct Case
    {
        const char* name;
        int32_t size;
        const char* bytes;
    };
    const Case cases[] = {
        {"Images\\Menu13\\HitTest.pcx", 5, "first"}, // letter case does not matter; the first match wins
        {"images/menu13/hittest.pcx", 0, ""},        // "/" is not "\"
        {"empty", 0, ""},
        {"missing", 0, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PackFileOpen(dir / "p.dat", &pack));
        EXPECT_EQ(PackFileReadEntry(&pack, c.name, buf, sizeof buf), c.size) << c.name;
        EXPECT_EQ(std::string(buf, static_cast<size_t>(c.size)), c.bytes) << c.name;
        PackFileClose(&pack);
        // The second close must find nothing left to do.
        PackFileClose(&pack);
    }
    // An entry larger than the reader's buffer is refused.
    ASSERT_TRUE(PackFileOpen(dir / "p.dat", &pack));
    // The entry has 5 bytes and the buffer is said to hold 4. A missing entry gives 0 as well, so
    // the damage text is what tells the two apart.
    EXPECT_EQ(PackFileReadEntry(&pack, "images\\menu13\\hittest.pcx", buf, 4), 0);
    EXPECT_FALSE(pack.damage.empty());
    PackFileClose(&pack);
}

TEST(SimplePackTest, EmptyOrMissingPackIsClosed)
{
    TempDir dir;
    WriteFileBytes(dir / "p.dat", BuildSimplePack({}));
    const size_t before = OpenDescriptors();
    C_PackFile pack;
    // A pack without entries counts as not opened, although the file exists and had to be read to
    // find that out; the descriptor count shows that it was closed again.
    EXPECT_FALSE(PackFileOpen(dir / "p.dat", &pack));
    EXPECT_FALSE(PackFileOpen(dir / "missing.dat", &pack));
    EXPECT_EQ(pack.file, nullptr);
    EXPECT_EQ(OpenDescriptors(), before);
}
