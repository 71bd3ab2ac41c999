#include "TempDir.h"
#include "packages/BlockFile.h"
#include "packages/ChainTable.h"
#include "packages/IioFile.h"
#include "packages/Memory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(IioTest, PagesInterleaveByWeight)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    ASSERT_NE(f, nullptr);
    for (int w : {4, 8, 1, 4}) ASSERT_GE(IioAddChannel(f, w), 0);
    EXPECT_EQ(IioPageOffset(f, 3, 0), 57344);
    EXPECT_EQ(IioPageOffset(f, 0, 4), 73728);
    EXPECT_EQ(IioPageOffset(f, 1, 8), 90112);

    // A byte written far out lands on the page the mapping names; bytes never written read as 0.
    const char text[] = "page";
    ASSERT_EQ(IioSeek(f, 1, 8 * kIioPageSize + 10), 8 * kIioPageSize + 10);
    ASSERT_EQ(IioWrite(f, 1, text, 4), 4);
    char back[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    IioSeek(f, 2, 3 * kIioPageSize);
    ASSERT_EQ(IioRead(f, 2, back, 8), 8);
    EXPECT_EQ(std::string(back, 8), std::string(8, '\0'));
    ASSERT_TRUE(IioClose(f));
    EXPECT_EQ(ReadFileBytes(dir / "x.hst").substr(90112 + 10, 4), "page");
}

namespace {

std::string BytesAt(const std::string& path, size_t at, size_t n)
{
    const std::string all = ReadFileBytes(path);
    return at < all.size() ? all.substr(at, n) : std::string();
}

} // namespace

TEST(IioTest, NinthStripeEvictsLeastRecentlyUsedAndWritesItBack)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    f->channelCacheBytes = 8 * kIioPageSize; // a share of eight one-page stripes
    ASSERT_EQ(IioAddChannel(f, 1), 0);
    ASSERT_EQ(IioWrite(f, 0, "dirty", 5), 5);
    // Stripes past the end of the file are only cached once written.
    for (int s = 1; s <= 7; ++s) {
        IioSeek(f, 0, s * kIioPageSize);
        IioWrite(f, 0, "x", 1);
    }
    // Eight stripes are cached; stripe 0 is still only in memory.
    std::fflush(f->file);
    EXPECT_NE(BytesAt(dir / "x.hst", kIioPageSize, 5), "dirty");
    IioSeek(f, 0, 8 * kIioPageSize);
    IioWrite(f, 0, "x", 1);
    std::fflush(f->file);
    EXPECT_EQ(BytesAt(dir / "x.hst", kIioPageSize, 5), "dirty");
    IioClose(f);
}

// An index of the game's size stays in memory once read: reading it again reads no file. Shown by
// changing the file behind the reader's back: what it had read before is what it returns.
TEST(IioTest, ChannelKeepsEveryStripeItReadWithinItsShare)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    for (int w : {4, 1}) ASSERT_GE(IioAddChannel(f, w), 0);
    constexpr int kStripes = 300; // 4.7 MB of the four-page channel
    for (int s = 0; s < kStripes; ++s) {
        const std::string mark = "stripe " + std::to_string(s);
        IioSeek(f, 0, s * 4 * kIioPageSize);
        ASSERT_EQ(IioWrite(f, 0, mark.data(), static_cast<int32_t>(mark.size())),
                  static_cast<int32_t>(mark.size()));
    }
    ASSERT_TRUE(IioClose(f));

    IioFile* g = IioOpen(dir / "x.hst", false);
    ASSERT_NE(g, nullptr);
    char b[12];
    for (int s = 0; s < kStripes; ++s) {
        IioSeek(g, 0, s * 4 * kIioPageSize);
        IioRead(g, 0, b, 8);
    }
    for (int s : {0, 1, 150, kStripes - 1}) PatchFile(dir / "x.hst", IioPageOffset(g, 0, 4 * s), "changed!");
    for (int s : {0, 1, 150, kStripes - 1}) {
        IioSeek(g, 0, s * 4 * kIioPageSize);
        ASSERT_EQ(IioRead(g, 0, b, 8), 8);
        EXPECT_EQ(std::string(b, 7), "stripe ") << "stripe " << s << " was read from the file again";
    }
    IioClose(g);
}

// A damaged table can send a scan far past the end of the file: those stripes read as zeros and
// take no room.
TEST(IioTest, ReadingPastTheEndOfTheFileTakesNoRoom)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    IioAddChannel(f, 4);
    IioWrite(f, 0, "abc", 3);
    ASSERT_TRUE(IioClose(f));
    IioFile* g = IioOpen(dir / "x.hst", false);
    ASSERT_NE(g, nullptr);
    char b[4] = {1, 1, 1, 1};
    for (int s = 1; s < 2000; ++s) {
        IioSeek(g, 0, s * 4 * kIioPageSize + 7);
        ASSERT_EQ(IioRead(g, 0, b, 4), 4);
        ASSERT_EQ(std::string(b, 4), std::string(4, '\0'));
    }
    EXPECT_LE(g->channels[0].stripes.size(), 1u);
    IioClose(g);
}

TEST(IioTest, CloseWithNothingChangedLeavesTheFileAlone)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    IioAddChannel(f, 2);
    IioWrite(f, 0, "abc", 3);
    IioClose(f);
    const std::string before = ReadFileBytes(dir / "x.hst");
    for (bool writable : {false, true}) {
        IioFile* g = IioOpen(dir / "x.hst", writable);
        ASSERT_NE(g, nullptr);
        char b[3];
        EXPECT_EQ(IioRead(g, 0, b, 3), 3);
        EXPECT_EQ(std::string(b, 3), "abc");
        if (!writable) {
            EXPECT_EQ(IioWrite(g, 0, "x", 1), -1);
        }
        IioClose(g);
        EXPECT_EQ(ReadFileBytes(dir / "x.hst"), before);
    }
}

TEST(IioTest, DamagedHeadersAreRefused)
{
    struct Case
    {
        const char* what;
        long offset;
        uint32_t value;
    };
    const Case cases[] = {
        {"bad magic", 0, 0x44434242},     {"count 1000", 4, 1000},
        {"count -1", 4, 0xFFFFFFFF},      {"weight 0", 8, 0},
        {"weight 2^30", 8, 1u << 30},     {"length -5", 12, 0xFFFFFFFB},
        {"count past the table", 4, 200},
    };
    for (const Case& c : cases) {
        TempDir dir;
        IioFile* f = IioCreate(dir / "x.hst");
        IioAddChannel(f, 1);
        IioClose(f);
        PatchFile(dir / "x.hst", c.offset, U32Bytes(c.value));
        if (std::string(c.what) == "count past the table") std::filesystem::resize_file(dir / "x.hst", 100);
        EXPECT_EQ(IioOpen(dir / "x.hst", false), nullptr) << c.what;
    }
}

TEST(IioDeathTest, ACachePageThatCannotBeHadEndsTheProcessWithTheMessage)
{
    TempDir dir;
    const std::string name = dir / "x.hst";
    EXPECT_EXIT(
        {
            // Kept where the leak checker sees it: the process ends while the file is open.
            static IioFile* f = IioCreate(name);
            SetAllocationLimitForTest(kIioPageSize - 1);
            IioAddChannel(f, 1);
        },
        testing::ExitedWithCode(255),
        "Internal error: not enough memory for cache page\\. Aborting\\.\\.\\.\n");
}

TEST(ChainTableTest, AllocFreeAndWalk)
{
    TempDir dir;
    IioFile* f = IioCreate(dir / "x.hst");
    C_ChainTable* t = ChainTableCreate(f, 0);
    ASSERT_NE(t, nullptr);
    const int64_t first = ChainAllocBlock(t);
    EXPECT_EQ(first, 1);
    const int64_t second = ChainAppend(t, first);
    const int64_t third = ChainAppend(t, first);
    EXPECT_EQ(ChainNth(t, first, 0), 1u);
    EXPECT_EQ(ChainNth(t, first, 2), static_cast<uint32_t>(third));
    EXPECT_EQ(ChainNth(t, first, 3), kChainEnd);
    const int64_t other = ChainAllocBlock(t);
    EXPECT_EQ(other, 4);
    // Freeing below freeBlock lowers it, so the freed blocks are handed out again.
    EXPECT_EQ(ChainTruncateAfter(t, first), 0);
    EXPECT_EQ(t->freeBlock, second);
    EXPECT_EQ(ChainAllocBlock(t), second);
    EXPECT_EQ(ChainFreeFrom(t, 0), -1);

    // A cycle makes appending fail instead of walking forever.
    uint8_t loop[4];
    std::memcpy(loop, U32Bytes(static_cast<uint32_t>(other)).data(), 4);
    IioSeek(f, t->channel, static_cast<int32_t>(other * 4));
    IioWrite(f, t->channel, loop, 4);
    EXPECT_EQ(ChainAppend(t, other), -1);
    ChainTableFree(t);
    IioClose(f);
}

TEST(BlockFileTest, WindowMovesAndWritesBack)
{
    TempDir dir;
    C_BlockFile* f = BlockFileCreate(dir / "x.dat");
    ASSERT_NE(f, nullptr);
    uint8_t block[kBlockSize];
    std::memset(block, 7, sizeof block);
    EXPECT_EQ(BlockRead(f, -1, block), -1);
    EXPECT_EQ(BlockWrite(f, -1, block), -1);
    ASSERT_EQ(BlockWrite(f, 1, block), 0);
    EXPECT_EQ(f->base, 0);
    // Block 128 lies outside the first window: moving writes the dirty window back first.
    std::memset(block, 9, sizeof block);
    ASSERT_EQ(BlockWrite(f, 128, block), 0);
    EXPECT_EQ(f->base, 128 * kBlockSize);
    std::fflush(f->file);
    EXPECT_EQ(ReadFileBytes(dir / "x.dat").substr(512, 512), std::string(512, '\7'));
    ASSERT_TRUE(BlockFileClose(f));
    const std::string bytes = ReadFileBytes(dir / "x.dat");
    ASSERT_EQ(bytes.size(), static_cast<size_t>(128 * kBlockSize + kBlockWindowSize));
    EXPECT_EQ(bytes.substr(128 * 512, 512), std::string(512, '\t'));
    EXPECT_EQ(bytes.substr(0, 512), std::string(512, '\0'));
}
