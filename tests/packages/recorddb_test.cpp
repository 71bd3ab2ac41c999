/*
 * Checks the record database from its bytes on disk up to its file calls: an .hst file for the
 * index, inodes and block chains, an .dat file for the contents in 512-byte blocks, and an
 * optional .lock file. The tests mostly write a small database, open it with mode 1 to read or
 * mode 3 to write, and work through handles. A failed call returns -1, or null for an open, and
 * leaves its reason in one error code shared by all databases, so the code is read straight after
 * the call.
 */
#include "TempDir.h"
#include "packages/RecordDb.h"
#include "packwriters/ByteWriter.h"
#include "packwriters/RecordDbWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// The generator's sequence is fixed by the C++ standard, so a size and seed give the same bytes on
// every platform.
std::string Pattern(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// Reads a whole stored file through a handle of its own. Failures come back as marker texts, so a
// caller needs only one comparison and a mismatch shows which step went wrong.
std::string ReadStored(C_RecordDb* db, const std::string& key)
{
    const int h = RecordDbOpenFile(db, key, 2);
    if (h < 0) return "<missing>";
    std::string out(static_cast<size_t>(RecordDbGetFileSize(db, h)), '\0');
    const int32_t got = RecordDbRead(db, h, out.data(), static_cast<int32_t>(out.size()));
    RecordDbCloseFile(db, h);
    return got == static_cast<int32_t>(out.size()) ? out : "<short>";
}

} // namespace

TEST(RecordDbTest, EmptyDatabaseBytes)
{
    TempDir dir;
    C_RecordDb* db = RecordDbOpen(dir / "orv", 3);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(RecordDbLastError(), 0);
    ASSERT_EQ(RecordDbClose(db, false), 0);
    const std::string hst = ReadFileBytes(dir / "orv.hst");
    ASSERT_EQ(hst.size(), 143360u);
    // After the magic and the channel count come two numbers for each of the four channels. The
    // first numbers, 4, 8, 1 and 4, fit the offsets used in these tests as pages of 4096 bytes:
    // nodes from 4096, names from 4096 + 4 * 4096 = 20480, inodes from 20480 + 8 * 4096 = 53248,
    // chains from 57344.
    EXPECT_EQ(hst.substr(0, 40), "ABCD" + U32Bytes(4) + U32Bytes(4) + U32Bytes(16) + U32Bytes(8) +
                                     U32Bytes(64) + U32Bytes(1) + U32Bytes(0) + U32Bytes(4) + U32Bytes(0));
    // Head node, then name record 0 holding ".".
    EXPECT_EQ(hst.substr(4096, 16),
              std::string("\0\0\xff\xff", 4) + U32Bytes(0x80000000) + U32Bytes(0) + U32Bytes(0));
    EXPECT_EQ(hst.substr(20480, 6), U32Bytes(0x80000000) + std::string(".\0", 2));
    // Counting the nonzero bytes proves the rest of the file zero without spelling it out. The
    // header has 11: four letters and seven numbers that each fit one byte.
    size_t nonZero = 0;
    for (char c : hst) nonZero += c != 0;
    EXPECT_EQ(nonZero, 11u + 3 + 2); // header, head node, record 0
    EXPECT_EQ(fs::file_size(dir / "orv.dat"), 0u);
}

TEST(RecordDbTest, OneFileGoldenBytes)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"./images/a.png", std::string(600, 'a')}}));
    const std::string hst = ReadFileBytes(dir / "orv.hst");
    ASSERT_EQ(hst.size(), 143360u);
    // The first word joins inode 0 in its low half with trie bit 1 in its high half.
    EXPECT_EQ(hst.substr(4096 + 16, 16),
              U32Bytes(0x00010000) + U32Bytes(0x80000001) + U32Bytes(0) + U32Bytes(1));
    // The second word is the size and the third the first block, which is block 1.
    EXPECT_EQ(hst.substr(53248, 16), U32Bytes(1) + U32Bytes(600) + U32Bytes(1) + U32Bytes(0));
    // The chain goes from block 1 to 2 to 3 and ends at 0xFFFFFFFF. The 600 bytes fill block 1 and
    // 88 bytes of block 2.
    EXPECT_EQ(hst.substr(57344, 16), U32Bytes(0) + U32Bytes(2) + U32Bytes(3) + U32Bytes(0xFFFFFFFF));
    const std::string dat = ReadFileBytes(dir / "orv.dat");
    ASSERT_EQ(dat.size(), 65536u);
    // Block 1 starts at 512, so the contents end at 512 + 600 = 1112. The data file is 65536 bytes
    // long even for this one small file.
    EXPECT_EQ(dat.substr(512, 600), std::string(600, 'a'));
    EXPECT_EQ(dat.substr(1112), std::string(65536 - 1112, '\0'));
}

TEST(RecordDbTest, RoundTripThroughReopen)
{
    TempDir dir;
    // The sizes sit on and beside the edges of a block (512) and of 4096 bytes, and 70000 is more
    // than the first 65536 bytes of the data file can hold.
    const size_t sizes[] = {0, 1, 511, 512, 513, 1300, 4095, 4096, 4097, 70000};
    std::vector<StoredFile> files;
    for (size_t n : sizes)
        files.push_back({"./images/f" + std::to_string(n), Pattern(n, static_cast<unsigned>(n))});
    ASSERT_TRUE(WriteRecordDb(dir / "orv", files));
    C_RecordDb* db = RecordDbOpen(dir / "orv", 1);
    ASSERT_NE(db, nullptr);
    for (const StoredFile& f : files) EXPECT_EQ(ReadStored(db, f.key), f.bytes) << f.key;
    RecordDbClose(db, false);
}

TEST(RecordDbTest, PartialReadsWritesAndRecreate)
{
    TempDir dir;
    const std::string content = Pattern(550, 1);
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", content}}));
    C_RecordDb* db = RecordDbOpen(dir / "orv", 3);
    int h = RecordDbOpenFile(db, "k", 2);
    ASSERT_GE(h, 0);
    ASSERT_EQ(RecordDbSeek(db, h, 500, 0), 0);
    char buf[100];
    // Only 550 - 500 = 50 bytes are left; a read past the end is cut short and is not an error.
    ASSERT_EQ(RecordDbRead(db, h, buf, 100), 50);
    EXPECT_EQ(std::string(buf, 50), content.substr(500));
    // One byte at the end makes the file one byte longer.
    ASSERT_EQ(RecordDbSeek(db, h, 0, 2), 0);
    ASSERT_EQ(RecordDbWrite(db, h, "!", 1), 1);
    EXPECT_EQ(RecordDbGetFileSize(db, h), 551);
    RecordDbCloseFile(db, h);
    EXPECT_EQ(ReadStored(db, "k"), content + "!");

    // Creating under an existing name empties the file but keeps its inode and first block.
    const int64_t node = NameIndexFind(db->index, "k");
    const uint16_t inode = NameIndexGetInode(db->index, node);
    h = RecordDbCreateFile(db, "k");
    ASSERT_GE(h, 0);
    EXPECT_EQ(RecordDbGetFileSize(db, h), 0);
    EXPECT_EQ(db->files[h]->inode, inode);
    EXPECT_EQ(db->files[h]->firstBlock, 1);
    RecordDbCloseFile(db, h);

    // The 33rd file open at once doubles the table.
    std::vector<int> handles;
    // The handles opened above are closed again, so these take slots 0 to 32. One handle left open
    // would shift the numbers.
    for (int i = 0; i < 33; ++i) handles.push_back(RecordDbOpenFile(db, "k", 2));
    EXPECT_EQ(handles.back(), 32);
    EXPECT_EQ(db->files.size(), 64u);
    for (int x : handles) RecordDbCloseFile(db, x);
    RecordDbClose(db, false);
}

TEST(RecordDbTest, LockTable)
{
    struct Case
    {
        const char* lock; // null: no lock file
        size_t length;
        bool readOnlyOpens;
        bool writableOpens;
    };
    // The bytes fit a rule on the low two bits: a reader gets in when they are 01, so 5 (binary
    // 101) acts like 1, while 0, 2 and 3 keep everyone out. An empty lock file also locks both
    // modes, and none but a missing one lets a writer in.
    const Case cases[] = {
        {nullptr, 0, true, true},  {"\x01", 1, true, false},  {"\x00", 1, false, false},
        {"\x02", 1, false, false}, {"\x03", 1, false, false}, {"", 0, false, false},
        {"\x05", 1, true, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "v"}}));
        // The length is passed along because a lock of one zero byte and an empty lock file are
        // different cases, and as plain C strings both would be empty.
        if (c.lock) WriteFileBytes(dir / "orv.lock", std::string(c.lock, c.length));
        for (int mode : {1, 3}) {
            C_RecordDb* db = RecordDbOpen(dir / "orv", mode);
            const bool expected = mode == 1 ? c.readOnlyOpens : c.writableOpens;
            EXPECT_EQ(db != nullptr, expected)
                << "lock " << (c.lock ? int(c.lock[0]) : -1) << " mode " << mode;
            if (!db) {
                EXPECT_EQ(RecordDbLastError(), kRecordDbErrLocked);
            }
            if (db) RecordDbClose(db, false);
        }
        if (c.lock) {
            // Opening and closing leave the lock file as it was, whether or not the open
            // succeeded.
            EXPECT_EQ(ReadFileBytes(dir / "orv.lock"), std::string(c.lock, c.length));
        }
    }
}

// A new database is made only from nothing. With one half missing, an open for writing must fail
// and leave the other half byte for byte as it was, because a fresh half beside an old one would
// not match it.
TEST(RecordDbTest, CreatesOnlyWhenBothFilesAreMissing)
{
    TempDir dir;
    EXPECT_EQ(RecordDbOpen(dir / "orv", 1), nullptr);
    EXPECT_EQ(RecordDbLastError(), kRecordDbErrHst);
    EXPECT_FALSE(fs::exists(dir / "orv.hst") || fs::exists(dir / "orv.dat"));

    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "v"}}));
    const std::string hst = ReadFileBytes(dir / "orv.hst");
    const std::string dat = ReadFileBytes(dir / "orv.dat");
    fs::rename(dir / "orv.dat", dir / "keep.dat");
    EXPECT_EQ(RecordDbOpen(dir / "orv", 3), nullptr);
    EXPECT_EQ(RecordDbLastError(), kRecordDbErrDat);
    EXPECT_EQ(ReadFileBytes(dir / "orv.hst"), hst);
    EXPECT_FALSE(fs::exists(dir / "orv.dat"));
    // For a reader a missing .dat file is reported under the code of the .hst file; only the open
    // for writing tells the two apart.
    EXPECT_EQ(RecordDbOpen(dir / "orv", 1), nullptr);
    EXPECT_EQ(RecordDbLastError(), kRecordDbErrHst);

    fs::rename(dir / "keep.dat", dir / "orv.dat");
    fs::rename(dir / "orv.hst", dir / "keep.hst");
    EXPECT_EQ(RecordDbOpen(dir / "orv", 3), nullptr);
    EXPECT_EQ(RecordDbLastError(), kRecordDbErrHst);
    EXPECT_EQ(ReadFileBytes(dir / "orv.dat"), dat);
    EXPECT_FALSE(fs::exists(dir / "orv.hst"));
}

TEST(RecordDbTest, ErrorCodes)
{
    TempDir dir;
    char b[4];
    struct Case
    {
        const char* what;
        std::function<int()> op;
        int code;
    };
    // The cases below capture this pointer by reference, so they can be listed now and see the
    // database opened later.
    C_RecordDb* db = nullptr;
    // The order matters: the "no table" cases need a database in which no file has been opened
    // yet. The "closed handle" case opens one, and from then on a bad handle gives 13 instead of
    // 12.
    const std::vector<Case> nullCases = {
        {"close", [&] { return RecordDbClose(nullptr, false); }, 9},
        {"open file", [&] { return RecordDbOpenFile(nullptr, "k", 2); }, 9},
        {"create", [&] { return RecordDbCreateFile(nullptr, "k"); }, 9},
        {"close file", [&] { return RecordDbCloseFile(nullptr, 0); }, 9},
        {"size", [&] { return RecordDbGetFileSize(nullptr, 0); }, 9},
        {"seek", [&] { return RecordDbSeek(nullptr, 0, 0, 0); }, 9},
        {"read", [&] { return RecordDbRead(nullptr, 0, b, 1); }, 9},
        {"write", [&] { return RecordDbWrite(nullptr, 0, b, 1); }, 9},
        {"no table: size", [&] { return RecordDbGetFileSize(db, 0); }, 12},
        {"no table: read", [&] { return RecordDbRead(db, 0, b, 1); }, 12},
        {"no table: close file", [&] { return RecordDbCloseFile(db, 0); }, 12},
        {"no such name", [&] { return RecordDbOpenFile(db, "missing", 2); }, 11},
        {"empty name", [&] { return RecordDbOpenFile(db, "", 2); }, 11},
        {"create empty name", [&] { return RecordDbCreateFile(db, ""); }, 18},
        {"create too long a name", [&] { return RecordDbCreateFile(db, std::string(4096, 'n')); }, 18},
        {"closed handle",
         [&] {
             RecordDbCloseFile(db, RecordDbOpenFile(db, "k", 2));
             return RecordDbRead(db, 0, b, 1);
         },
         13},
        {"handle out of range", [&] { return RecordDbSeek(db, 1000, 0, 0); }, 13},
        {"negative handle", [&] { return RecordDbWrite(db, -1, b, 1); }, 13},
    };
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "v"}}));
    db = RecordDbOpen(dir / "orv", 3);
    ASSERT_NE(db, nullptr);
    for (const Case& c : nullCases) {
        EXPECT_EQ(c.op(), -1) << c.what;
        EXPECT_EQ(RecordDbLastError(), c.code) << c.what;
    }
    RecordDbClose(db, false);
    // Opening clears the code again.
    db = RecordDbOpen(dir / "orv", 1);
    EXPECT_EQ(RecordDbLastError(), 0);
    RecordDbClose(db, false);
}

TEST(RecordDbTest, TableOpenErrorsFollowTheMissingChannel)
{
    // A header that names fewer channels than the database keeps fails on the first one missing.
    const std::pair<uint32_t, int> cases[] = {{0, 5}, {1, 5}, {2, 4}, {3, 3}};
    for (const auto& [count, code] : cases) {
        TempDir dir;
        ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "v"}}));
        PatchFile(dir / "orv.hst", 4, U32Bytes(count));
        EXPECT_EQ(RecordDbOpen(dir / "orv", 1), nullptr) << count;
        EXPECT_EQ(RecordDbLastError(), code) << count;
    }
}

// Each case uses up one resource by setting its free counter in the open database, then tries to
// create a file. The name must not be entered before the inode and block are certain, or the index
// would lead to a file that does not exist.
TEST(RecordDbTest, ACreateThatCannotBeCompletedLeavesTheIndexAndTheOtherFilesAlone)
{
    struct Case
    {
        const char* what;
        std::function<void(C_RecordDb*)> exhaust;
    };
    const Case cases[] = {
        // Every inode number a node can hold is taken.
        {"no inode left", [](C_RecordDb* db) { db->inodes->freeInode = 0x10000; }},
        {"no block left", [](C_RecordDb* db) { db->chains->freeBlock = -1; }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"first", "the first file"}}));
        C_RecordDb* db = RecordDbOpen(dir / "orv", 3);
        ASSERT_NE(db, nullptr);
        c.exhaust(db);
        // The second attempt would fail differently if the first had left the name behind.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            EXPECT_EQ(RecordDbCreateFile(db, "second"), -1) << c.what << ", attempt " << attempt;
            EXPECT_EQ(RecordDbLastError(), kRecordDbErrInsert) << c.what;
            EXPECT_EQ(NameIndexFind(db->index, "second"), -1) << c.what;
        }
        EXPECT_EQ(RecordDbOpenFile(db, "second", 2), -1) << c.what;
        EXPECT_EQ(ReadStored(db, "first"), "the first file") << c.what;
        ASSERT_EQ(RecordDbClose(db, false), 0);
        // The fresh open reads what reached the disk, so damage hidden by the open database's
        // memory would show here.
        db = RecordDbOpen(dir / "orv", 1);
        EXPECT_EQ(ReadStored(db, "first"), "the first file") << c.what;
        RecordDbClose(db, false);
    }
}

TEST(RecordDbTest, ASeekPastTheEndLengthensTheFileWithZeros)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "0123456789"}}));
    C_RecordDb* db = RecordDbOpen(dir / "orv", 3);
    ASSERT_NE(db, nullptr);
    const int h = RecordDbOpenFile(db, "k", 2);
    // Far past the 64 KB the data file holds: the blocks are added but never written.
    ASSERT_EQ(RecordDbSeek(db, h, 99999, 0), 0);
    EXPECT_EQ(RecordDbGetFileSize(db, h), 100000);
    RecordDbCloseFile(db, h);
    const std::string lengthened = "0123456789" + std::string(100000 - 10, '\0');
    // Compared whole, without printing 100,000 bytes on a mismatch.
    EXPECT_TRUE(ReadStored(db, "k") == lengthened);
    ASSERT_EQ(RecordDbClose(db, false), 0);
    db = RecordDbOpen(dir / "orv", 1);
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(ReadStored(db, "k") == lengthened);
    RecordDbClose(db, false);
}

TEST(RecordDbTest, RefusalsThatAreNotDamageSayWhatTheyAre)
{
    TempDir dir;
    ASSERT_TRUE(WriteRecordDb(dir / "orv", {{"k", "value"}}));
    C_RecordDb* ro = RecordDbOpen(dir / "orv", 1);
    ASSERT_NE(ro, nullptr);
    const int h = RecordDbOpenFile(ro, "k", 2);
    ASSERT_GE(h, 0);
    struct Case
    {
        const char* what;
        std::function<int()> op;
        int code;
    };
    // The stored file has 5 bytes. One past its end would lengthen it, which a reader may not do;
    // -6 from the end is position -1, which is wrong in either mode and so has its own code.
    const Case cases[] = {
        {"truncating open", [&] { return RecordDbOpenFile(ro, "k", kRecordDbTruncate | 2); },
         kRecordDbErrReadOnly},
        {"write", [&] { return int(RecordDbWrite(ro, h, "x", 1)); }, kRecordDbErrReadOnly},
        {"lengthening seek", [&] { return RecordDbSeek(ro, h, 5000, 0); }, kRecordDbErrReadOnly},
        {"seek past the end", [&] { return RecordDbSeek(ro, h, 1, 2); }, kRecordDbErrReadOnly},
        {"negative seek", [&] { return RecordDbSeek(ro, h, -1, 0); }, kRecordDbErrBadPosition},
        {"seek before the start", [&] { return RecordDbSeek(ro, h, -6, 2); }, kRecordDbErrBadPosition},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.op(), -1) << c.what;
        EXPECT_EQ(RecordDbLastError(), c.code) << c.what;
        EXPECT_EQ(std::string(RecordDbErrorText(c.code)).find("damaged"), std::string::npos) << c.what;
    }
    EXPECT_STRNE(RecordDbErrorText(kRecordDbErrReadOnly), RecordDbErrorText(kRecordDbErrBadPosition));
    // Seeks that stay inside the file are fine in read-only mode.
    EXPECT_EQ(RecordDbSeek(ro, h, 0, 2), 0);
    EXPECT_EQ(RecordDbSeek(ro, h, 2, 0), 0);
    char buf[8];
    EXPECT_EQ(RecordDbRead(ro, h, buf, 8), 3);
    EXPECT_EQ(std::string(buf, 3), "lue");
    RecordDbClose(ro, false);

    C_RecordDb* rw = RecordDbOpen(dir / "orv", 3);
    const int w = RecordDbOpenFile(rw, "k", 2);
    // The handle is new and stands at 0, so one step back from the current position gives -1. This
    // shows that the code does not depend on read-only mode.
    EXPECT_EQ(RecordDbSeek(rw, w, -1, 1), -1);
    EXPECT_EQ(RecordDbLastError(), kRecordDbErrBadPosition);
    RecordDbClose(rw, false);
    // Block 1 still holds the first contents, so none of the refused calls wrote to it.
    EXPECT_EQ(ReadFileBytes(dir / "orv.dat").substr(512, 5), "value");
}
