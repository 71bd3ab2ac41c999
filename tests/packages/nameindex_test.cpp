/*
 * Checks the name index both by its answers and by the bytes it leaves in the file, so a change of
 * layout shows even where lookups still work. Channel 0 holds 16-byte trie nodes and channel 1
 * holds 64-byte name records. Insert returns the new node's number, find returns that number
 * again, and -1 means refused or absent; node 0 is the head, so stored names start at 1.
 */
#include "TempDir.h"
#include "packages/NameIndex.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The members are built in this order because the index works on the open file, and the file lives
// in the folder; teardown runs the other way.
struct Index
{
    TempDir dir;
    IioFile* iio = IioCreate(dir / "x.hst");
    C_NameIndex* ix = NameIndexCreate(iio, 4, 8);
    ~Index()
    {
        NameIndexFree(ix);
        IioClose(iio);
    }
    std::string Raw(int channel, int64_t at, int32_t n)
    {
        std::string out(static_cast<size_t>(n), '\0');
        IioSeek(iio, channel, static_cast<int32_t>(at));
        IioRead(iio, channel, out.data(), n);
        return out;
    }
};

std::string Node(uint16_t inode, int16_t bit, uint32_t name, uint32_t left, uint32_t right)
{
    std::string s;
    s += static_cast<char>(inode & 0xFF);
    s += static_cast<char>(inode >> 8);
    s += static_cast<char>(bit & 0xFF);
    s += static_cast<char>((bit >> 8) & 0xFF);
    return s + U32Bytes(name) + U32Bytes(left) + U32Bytes(right);
}

} // namespace

TEST(NameIndexTest, InsertsLinkAsTheTrieSays)
{
    Index t;
    EXPECT_EQ(NameIndexFind(t.ix, "./images/a.png"), -1);
    ASSERT_EQ(NameIndexInsert(t.ix, "./images/a.png"), 1);
    // Bits count from the lowest bit of the first byte. "." is 0x2E, with bit 0 clear and bit 1
    // set, so it first differs from the empty head name at bit 1; a set bit goes right, here back
    // to node 1 itself.
    EXPECT_EQ(t.Raw(0, 16, 16), Node(0, 1, 0x80000001, 0, 1));
    EXPECT_EQ(t.Raw(0, 0, 16), Node(0, -1, 0x80000000, 0, 1));
    std::string record = U32Bytes(0x80000000) + "./images/a.png";
    record.resize(64, '\0');
    EXPECT_EQ(t.Raw(1, 64, 64), record);

    ASSERT_EQ(NameIndexInsert(t.ix, "./images/b.png"), 2);
    // The nine equal letters of "./images/" make 72 bits, and "a" (0x61) and "b" (0x62) already
    // differ in their lowest bit. "b" has it clear, so left is node 2 itself and right leads to
    // node 1.
    EXPECT_EQ(t.Raw(0, 32, 16), Node(0, 72, 0x80000002, 2, 1));
    EXPECT_EQ(t.Raw(0, 16, 16), Node(0, 1, 0x80000001, 0, 2));
    EXPECT_EQ(NameIndexFind(t.ix, "./images/a.png"), 1);
    EXPECT_EQ(NameIndexFind(t.ix, "./images/b.png"), 2);

    // A duplicate fails and changes nothing.
    const std::string nodes = t.Raw(0, 0, 64);
    const std::string names = t.Raw(1, 0, 256);
    EXPECT_EQ(NameIndexInsert(t.ix, "./images/a.png"), -1);
    EXPECT_EQ(t.Raw(0, 0, 64), nodes);
    EXPECT_EQ(t.Raw(1, 0, 256), names);
    // The head's name reads as empty, but an empty key is never a stored file.
    EXPECT_EQ(NameIndexFind(t.ix, ""), -1);
    EXPECT_EQ(NameIndexInsert(t.ix, ""), -1);
}

TEST(NameIndexTest, ManyAndLongNames)
{
    Index t;
    char key[64];
    for (int i = 0; i < 200; ++i) {
        std::snprintf(key, sizeof key, "./images/menu%02d/pic-%d.tga", i % 17, i);
        ASSERT_GT(NameIndexInsert(t.ix, key), 0) << key;
    }
    for (int i = 0; i < 200; ++i) {
        std::snprintf(key, sizeof key, "./images/menu%02d/pic-%d.tga", i % 17, i);
        EXPECT_GT(NameIndexFind(t.ix, key), 0) << key;
        // Picture i was stored only under menu i % 17, so this near miss must fail although its
        // path through the trie ends at some stored name.
        std::snprintf(key, sizeof key, "./images/menu%02d/pic-%d.tga", (i + 1) % 17, i);
        EXPECT_EQ(NameIndexFind(t.ix, key), -1) << key;
    }
    // Names that part only in their second record are told apart.
    const std::string a = std::string(60, 'x') + "a";
    const std::string b = std::string(60, 'x') + "b";
    ASSERT_GT(NameIndexInsert(t.ix, a), 0);
    ASSERT_GT(NameIndexInsert(t.ix, b), 0);
    EXPECT_NE(NameIndexFind(t.ix, a), NameIndexFind(t.ix, b));
    // Exactly 60 bytes take two records, the second empty.
    const int64_t before = t.ix->freeName;
    ASSERT_GT(NameIndexInsert(t.ix, std::string(60, 'y')), 0);
    EXPECT_EQ(t.ix->freeName, before + 2);
    EXPECT_GT(NameIndexInsert(t.ix, std::string(4095, 'z')), 0);
    EXPECT_GT(NameIndexFind(t.ix, std::string(4095, 'z')), 0);
    EXPECT_EQ(NameIndexInsert(t.ix, std::string(4096, 'w')), -1);
}
