// Damaged and hostile files: each case must give the reader's failure value in bounded time,
// with nothing read or written out of bounds (the suite runs under the sanitizers).

#include "TempDir.h"
#include "packages/CmbLnkPack.h"
#include "packages/PackFile.h"
#include "packages/RecordDb.h"
#include "packages/ResourceArchive.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/RecordDbWriter.h"
#include "packwriters/ScriptPackWriter.h"
#include "packwriters/SimplePackWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Offsets in the .hst of a small database (every table within its first stripe).
long NodeAt(int i)
{
    // The nodes follow a header page of 4096 bytes. The cases patch a node's inode number at +0,
    // its bit number at +2 and its child links at +8 and +12, so the last link of node 1 is at
    // 4096 + 16 + 12 = 4124.
    return 4096 + 16 * i;
}
long RecordAt(int j)
{
    // Four pages of nodes come first: 4096 + 4 * 4096 = 20480.
    return 20480 + 64 * j;
}
long InodeAt(int i)
{
    // Eight pages of records come first: 20480 + 8 * 4096 = 53248. The cases patch an inode's size
    // at +4 and its first block at +8.
    return 53248 + 16 * i;
}
long ChainAt(int b)
{
    // One page of inodes comes first. Entry b links block b to the next one, so ChainAt(1) = 57348
    // decides what follows block 1.
    return 57344 + 4 * b;
}

// What a read of a.png must show after the damage. Missing means the key is not found, Damaged
// that it is found but its contents are refused; in both the database itself still opens.
enum class Outcome
{
    OpenFails,
    Missing,
    Damaged,
    Readable,
    Refused // the database opens, but the archive refuses it whole, naming why
};

struct DbCase
{
    const char* name;
    std::function<void(const TempDir&)> damage;
    Outcome outcome;
    int code; // the last error after the failure
};

void Patch(const TempDir& d, long at, uint32_t v)
{
    PatchFile(d / "orv.hst", at, U32Bytes(v));
}

// The header has the magic at 0, the channel count at 4 and then pairs of weight and length from 8
// on, so 16 is the second channel's weight. A count of 3 is one short of the four tables and fails
// with code 3 instead of 1. Bad child links, bit numbers and name records break the search for the
// key (11); bad chains, inodes and inode numbers break the contents (19). For example, a.png has
// 600 bytes and needs two 512-byte blocks, so a chain ending at entry 1 leaves 88 bytes without a
// block.
const DbCase kDbCases[] = {
    {"HstBadMagic", [](const TempDir& d) { Patch(d, 0, 0); }, Outcome::OpenFails, 1},
    {"HstCount1000", [](const TempDir& d) { Patch(d, 4, 1000); }, Outcome::OpenFails, 1},
    {"HstCountNegative", [](const TempDir& d) { Patch(d, 4, 0xFFFFFFFF); }, Outcome::OpenFails, 1},
    {"HstCount3", [](const TempDir& d) { Patch(d, 4, 3); }, Outcome::OpenFails, 3},
    {"HstWeight0", [](const TempDir& d) { Patch(d, 8, 0); }, Outcome::OpenFails, 1},
    {"HstWeightHuge", [](const TempDir& d) { Patch(d, 16, 1u << 30); }, Outcome::OpenFails, 1},
    {"HstLengthNegative", [](const TempDir& d) { Patch(d, 12, 0xFFFFFFFB); }, Outcome::OpenFails, 1},
    {"HstCutInHeader", [](const TempDir& d) { fs::resize_file(d / "orv.hst", 20); }, Outcome::OpenFails, 1},
    {"HstCutAfterHeader", [](const TempDir& d) { fs::resize_file(d / "orv.hst", 4096); }, Outcome::Missing,
     11},
    {"DatMissing", [](const TempDir& d) { fs::remove(d / "orv.dat"); }, Outcome::OpenFails, 1},
    {"NameRecordCycle", [](const TempDir& d) { Patch(d, RecordAt(1), 0x80000001); }, Outcome::Missing, 11},
    {"ChildFarAway", [](const TempDir& d) { Patch(d, NodeAt(0) + 12, 0x7FFFFFFF); }, Outcome::Missing, 11},
    {"ChildAllOnes",
     [](const TempDir& d) {
         Patch(d, NodeAt(1) + 8, 0xFFFFFFFF);
         Patch(d, NodeAt(1) + 12, 0xFFFFFFFF);
     },
     Outcome::Missing, 11},
    {"NodeBitHuge",
     [](const TempDir& d) { PatchFile(d / "orv.hst", NodeAt(1) + 2, std::string("\xff\x7f", 2)); },
     Outcome::Missing, 11},
    {"ChainEndsEarly", [](const TempDir& d) { Patch(d, ChainAt(1), 0xFFFFFFFF); }, Outcome::Damaged, 19},
    {"ChainToBlockZero", [](const TempDir& d) { Patch(d, ChainAt(1), 0); }, Outcome::Damaged, 19},
    {"ChainFarAway", [](const TempDir& d) { Patch(d, ChainAt(1), 0x7FFFFFF0); }, Outcome::Damaged, 19},
    {"InodeSizeNegative", [](const TempDir& d) { Patch(d, InodeAt(0) + 4, 0xFFFFFFFF); }, Outcome::Damaged,
     19},
    {"InodeSizeHuge", [](const TempDir& d) { Patch(d, InodeAt(0) + 4, 0x7FFFFFFF); }, Outcome::Damaged, 19},
    {"InodeFirstBlockZero", [](const TempDir& d) { Patch(d, InodeAt(0) + 8, 0); }, Outcome::Damaged, 19},
    {"InodeUnused", [](const TempDir& d) { Patch(d, InodeAt(0), 0); }, Outcome::Damaged, 19},
    {"NodeInodeOutOfTable",
     [](const TempDir& d) { PatchFile(d / "orv.hst", NodeAt(1), std::string("\xff\xff", 2)); },
     Outcome::Damaged, 19},
    {"DatCutShort", [](const TempDir& d) { fs::resize_file(d / "orv.dat", 100); }, Outcome::Refused, 0},
};

class DamagedDatabaseTest : public testing::TestWithParam<DbCase>
{
};

} // namespace

TEST_P(DamagedDatabaseTest, FailsCleanly)
{
    const DbCase& c = GetParam();
    TempDir dir;
    const std::string a(600, 'a');
    ASSERT_TRUE(
        WriteRecordDb(dir / "orv", {{"./images/a.png", a}, {"./images/b.png", std::string(1300, 'b')}}));
    c.damage(dir);
    {
        C_ResourceArchive archive(dir / "orv", 1);
        if (c.outcome == Outcome::OpenFails) {
            EXPECT_FALSE(archive.IsOpen());
            EXPECT_EQ(RecordDbLastError(), c.code);
            // The direct opens further down require a database that opens, so these cases stop
            // here.
            return;
        }
        if (c.outcome == Outcome::Refused) {
            EXPECT_FALSE(archive.IsOpen());
            EXPECT_NE(archive.OpenFailure().find("orv.dat is cut short: 100 bytes"), std::string::npos)
                << archive.OpenFailure();
        } else {
            ASSERT_TRUE(archive.IsOpen()) << RecordDbLastError();
        }
        const uint8_t* bytes = archive.ReadEntry("./images/a.png");
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(bytes, nullptr);
        } else if (c.outcome == Outcome::Readable) {
            ASSERT_NE(bytes, nullptr);
        } else {
            EXPECT_EQ(bytes, nullptr);
            EXPECT_EQ(archive.EntrySize(), 0);
            EXPECT_EQ(RecordDbLastError(), c.code);
        }
    }
    // Listing and a writable open with a new file stay bounded too.
    C_RecordDb* db = RecordDbOpen(dir / "orv", 1);
    // Must succeed in the Refused case too: it is the archive that turns down a cut orv.dat, while
    // the database layer beneath still opens it.
    ASSERT_NE(db, nullptr);
    // The result is ignored, since a damaged tree need not list in full; what counts is that the
    // walk ends.
    RecordDbList(db, [](const std::string&, int32_t) {});
    RecordDbClose(db, false);
    db = RecordDbOpen(dir / "orv", 3);
    ASSERT_NE(db, nullptr);
    const int h = RecordDbCreateFile(db, "./images/new.png");
    if (h >= 0) RecordDbWrite(db, h, a.data(), 600);
    RecordDbClose(db, false);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDatabaseTest, testing::ValuesIn(kDbCases),
                         [](const testing::TestParamInfo<DbCase>& info) {
                             // gtest allows only letters, digits and underscores in these names
                             // and wants them unique within the suite, so new cases must keep to
                             // that.
                             return std::string(info.param.name);
                         });

namespace {

struct BytesCase
{
    const char* name;
    std::function<std::string()> bytes;
};

std::string Good42()
{
    return BuildScriptPack({U32Bytes(0) + std::string(4, '\0'), U32Bytes(1) + std::string(4, '\0')});
}

std::string WithTail(std::string s, size_t fromEnd, const std::string& patch)
{
    // fromEnd counts from the end of the string to the start of the patch: 6 with a four-byte
    // patch leaves the last two bytes alone. It must not exceed the string's length, and a patch
    // longer than fromEnd would make the string grow.
    s.replace(s.size() - fromEnd, patch.size(), patch);
    return s;
}

// The pack ends with a two-byte count, preceded by a four-byte end for each entry. With two
// entries the second end starts 6 bytes from the end of the file and the first 10, so EndsDecrease
// writes ends of 16 and then 8.
const BytesCase kScriptCases[] = {
    {"CountBeyondFile", [] { return WithTail(Good42(), 2, std::string("\xff\x7f", 2)); }},
    {"CountNegative", [] { return WithTail(Good42(), 2, std::string("\xff\xff", 2)); }},
    {"EndPastFile", [] { return WithTail(Good42(), 6, U32Bytes(10000)); }},
    {"EndsDecrease", [] { return WithTail(WithTail(Good42(), 10, U32Bytes(16)), 6, U32Bytes(8)); }},
    {"TenBytes", [] { return std::string("QuandaCmbL"); }},
    {"MagicOnly", [] { return std::string(kScriptPackMagic); }},
    {"MagicAndOneByte", [] { return std::string(kScriptPackMagic) + "\x01"; }},
};

class DamagedScriptPackTest : public testing::TestWithParam<BytesCase>
{
};

const BytesCase kSimpleCases[] = {
    {"CountHuge",
     [] {
         // One entry makes 8 bytes of header, 260 of name, 4 of size and 3 of data, 275 in all.
         // Going back 271 lands on offset 4, the entry count.
         return WithTail(BuildSimplePack({{"a", "xyz"}}), 271, U32Bytes(0xFFFFFFFF));
     }},
    {"TableCutShort",
     [] {
         // The first table row ends at 8 + 264 = 272, so a cut at 300 leaves 28 bytes of the
         // second row and no data.
         return BuildSimplePack({{"a", "xyz"}, {"b", "q"}}).substr(0, 300);
     }},
    {"FiveBytes", [] { return std::string("\0\0\0\0\1", 5); }},
    {"NameWithoutNul",
     [] {
         std::string s = BuildSimplePack({{"a", "xyz"}});
         // Fills the whole name field, so no NUL ends the name before the size that follows.
         s.replace(8, 260, std::string(260, 'a'));
         return s;
     }},
    {"SizePastFile",
     [] {
         return WithTail(BuildSimplePack({{"a", "xyz"}}), 7, U32Bytes(1000));
     }},
    {"SizesOverflow",
     [] {
         std::string s = BuildSimplePack({{"b", "1"}, {"a", "xyz"}});
         // Rows hold no offset, so where the data of a starts depends on the size of b before it.
         // With that size all ones, a sum kept in 32 bits would wrap round.
         s.replace(8 + 260, 4, U32Bytes(0xFFFFFFFF));
         return s;
     }},
    {"DataCutShort",
     [] {
         const std::string s = BuildSimplePack({{"a", "xyz"}});
         return s.substr(0, s.size() - 1);
     }},
};

class DamagedSimplePackTest : public testing::TestWithParam<BytesCase>
{
};

} // namespace

TEST_P(DamagedScriptPackTest, IsRefused)
{
    TempDir dir;
    WriteFileBytes(dir / "Flags.dat", GetParam().bytes());
    C_CmbLnkPack pack;
    const int32_t loaded = pack.Load(dir / "Flags.dat");
    EXPECT_EQ(pack.Count(), 0);
    if (loaded == 0) {
        EXPECT_FALSE(pack.Reason().empty());
    }
    // Indexes -1 and 2 lie outside even the undamaged pack of two entries.
    for (int i = -1; i < 3; ++i) EXPECT_EQ(pack.GetEntrySize(i), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedScriptPackTest, testing::ValuesIn(kScriptCases),
                         [](const testing::TestParamInfo<BytesCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(DamagedSimplePackTest, ReadsNothingOutOfBounds)
{
    TempDir dir;
    WriteFileBytes(dir / "p.dat", GetParam().bytes());
    C_PackFile pack;
    char buf[32] = {};
    // An ordinary name, one that exactly fills the 260-byte field and one longer than it. A
    // refused open is also a correct end for a damaged pack.
    for (const std::string& name : {std::string("a"), std::string(260, 'a'), std::string(300, 'a')}) {
        if (!PackFileOpen(dir / "p.dat", &pack)) continue;
        // A full 260-byte name without its NUL may still match; its data is then the real data.
        const int32_t got = PackFileReadEntry(&pack, name, buf, sizeof buf);
        if (got != 0) {
            EXPECT_EQ(std::string(buf, static_cast<size_t>(got)), "xyz") << name.size();
        }
        PackFileClose(&pack);
    }
    // Each round ends in a failed open or a close, and both must leave no file behind in the pack.
    EXPECT_EQ(pack.file, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSimplePackTest, testing::ValuesIn(kSimpleCases),
                         [](const testing::TestParamInfo<BytesCase>& info) {
                             return std::string(info.param.name);
                         });
