/*
 * Checks the file readers and writers against small files built byte by byte in a temporary
 * folder. StreamFile is read through CustomIStream, whose strings carry a count in front;
 * C_DataFile handles raw records and strings that end at a NUL; ReadWholeFile takes a file in one
 * go under a size cap for its kind. Much of the weight is on the edges: reads past the end, texts
 * too long for their buffer, absent files and paths that are not regular files. The two stream
 * classes report a short read differently, so their return values must not be mixed up.
 */
#include "TempDir.h"
#include "engine/DataFile.h"
#include "engine/StreamFile.h"
#include "engine/WholeFile.h"
#include "packwriters/ByteWriter.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>

TEST(StreamFileTest, ReadsTheCountedFormat)
{
    TempDir dir;
    std::string bytes;
    PutI32(bytes, -7);
    PutF32(bytes, 2.5f);
    PutSizedString(bytes, "MOUSE.txt");
    PutSizedString(bytes, "");
    PutSizedString(bytes, std::string(511, 'x')); // count 512, the longest that fits
    PutI32(bytes, 42);
    WriteFileBytes(dir / "t.bin", bytes);
    // The count includes the closing NUL: "MOUSE.txt" has 9 characters, so 10 (0x0a) is stored. It
    // sits at offset 8, after the 4-byte integer and the 4-byte float.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x0a\0\0\0", 4));

    StreamFile s;
    ASSERT_TRUE(s.Open(dir / "t.bin"));
    EXPECT_EQ(CustomIStream::ReadInt(s), -7);
    EXPECT_EQ(CustomIStream::ReadFloat(s), 2.5f);
    EXPECT_EQ(CustomIStream::ReadString(s), "MOUSE.txt");
    EXPECT_EQ(CustomIStream::ReadString(s), "");
    EXPECT_EQ(CustomIStream::ReadString(s), std::string(511, 'x'));
    EXPECT_EQ(CustomIStream::ReadInt(s), 42);
    // Reading exactly up to the last byte does not count as truncation; it takes a read beyond it.
    EXPECT_FALSE(s.Truncated());
    EXPECT_EQ(s.Write(4, "abcd"), 0);

    // At the end: zeros and empty texts, and a short read still reports the size asked for.
    char buf[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(s.Read(8, buf), 8);
    // The buffer started as ones, so the zeros prove that Read filled the part the file could not
    // supply.
    EXPECT_EQ(std::string(buf, 8), std::string(8, '\0'));
    EXPECT_TRUE(s.Truncated());
    EXPECT_EQ(CustomIStream::ReadInt(s), 0);
    EXPECT_EQ(CustomIStream::ReadFloat(s), 0.0f);
    EXPECT_EQ(CustomIStream::ReadString(s), "");
    s.Close();
    // A closed stream returns 0, unlike an open one at its end, which returned the full 8 above.
    EXPECT_EQ(s.Read(4, buf), 0);
}

TEST(StreamFileTest, OverlongAndMissing)
{
    TempDir dir;
    struct Case
    {
        const char* what;
        uint32_t count;
        size_t present;
        std::string text;
        bool truncated;
    };
    // At most 511 characters are kept, but truncation is judged by the bytes the file holds and
    // not by the cut. With count 513 all 513 bytes are there, so the text is shortened and
    // Truncated stays false; with count 40 and 3 bytes present the text is "yyy" and Truncated is
    // true.
    const Case cases[] = {
        {"count 513", 513, 513, std::string(511, 'y'), false},
        {"count 0xFFFFFFFF", 0xFFFFFFFF, 600, std::string(511, 'y'), true},
        {"count past the end", 40, 3, "yyy", true},
        {"no NUL", 5, 5, "yyyyy", false},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // The count is written by hand so that it can disagree with the bytes that follow.
        PutU32(bytes, c.count);
        bytes += std::string(c.present, 'y');
        // Makes the last counted byte the NUL of a well-formed record; the other cases have none,
        // so the reader cannot depend on finding one.
        if (c.count == 513) bytes.back() = '\0';
        WriteFileBytes(dir / "s.bin", bytes);
        StreamFile s;
        ASSERT_TRUE(s.Open(dir / "s.bin"));
        EXPECT_EQ(CustomIStream::ReadString(s), c.text) << c.what;
        EXPECT_EQ(s.Truncated(), c.truncated) << c.what;
    }
    StreamFile missing;
    EXPECT_FALSE(missing.Open(dir / "none.bin"));
    EXPECT_EQ(CustomIStream::ReadInt(missing), 0);
    EXPECT_EQ(CustomIStream::ReadString(missing), "");
}

TEST(DataFileTest, RecordsAndStrings)
{
    TempDir dir;
    {
        C_DataFile out(dir / "r.dat", "wb");
        ASSERT_TRUE(out.IsOpen());
        const int32_t v = 0x01020304;
        // Write returns the number of records, here one record of 4 bytes, not the number of
        // bytes.
        EXPECT_EQ(out.Write(&v, 4), 1u);
        out.WriteString("ab");
        out.Close();
        // A second Close must be harmless.
        out.Close();
    }
    // The integer lies low byte first, and WriteString adds a NUL but no count: 4 + 2 + 1 = 7
    // bytes. The literal is split because "a" and "b" are hex digits and would otherwise be taken
    // into the \x01 escape.
    EXPECT_EQ(ReadFileBytes(dir / "r.dat"), std::string("\x04\x03\x02\x01"
                                                        "ab\0",
                                                        7));

    WriteFileBytes(dir / "s.dat", std::string("ab\0cd", 5));
    C_DataFile in(dir / "s.dat", "rt");
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.Size(), 5);
    char buf[16];
    in.ReadString(buf, sizeof buf);
    EXPECT_STREQ(buf, "ab");
    // The second text has no NUL; the end of the file closes it.
    in.ReadString(buf, sizeof buf);
    EXPECT_STREQ(buf, "cd");
    EXPECT_TRUE(in.IsEnd());
    in.ReadString(buf, sizeof buf);
    EXPECT_STREQ(buf, "");

    // A text longer than the buffer is cut, and the next record still starts after its NUL.
    WriteFileBytes(dir / "l.dat", std::string("abcdefgh\0z\0", 11));
    C_DataFile l(dir / "l.dat", "rb");
    char small[4];
    l.ReadString(small, sizeof small);
    EXPECT_STREQ(small, "abc");
    l.ReadString(small, sizeof small);
    EXPECT_STREQ(small, "z");

    // Reading more than remains gives 0 but copies what was there.
    ASSERT_EQ(in.Seek(0, 0), 0);
    char eight[8] = {};
    // The result counts whole records, and 5 bytes do not make one of 8, hence 0.
    EXPECT_EQ(in.Read(eight, 8), 0u);
    EXPECT_EQ(std::string(eight, 5), std::string("ab\0cd", 5));

    WriteFileBytes(dir / "e.dat", "");
    C_DataFile empty(dir / "e.dat", "rb");
    // The end is known before the first read, so a loop on IsEnd does not run once for an empty
    // file.
    EXPECT_TRUE(empty.IsEnd());
    empty.ReadString(buf, sizeof buf);
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(C_DataFile(dir / "none.dat", "rb").IsOpen());
}

TEST(DataFileTest, StampIsMonthAndDayOfTheLastChange)
{
    TempDir dir;
    WriteFileBytes(dir / "d.dat", "x");
    std::tm local{};
    local.tm_year = 2024 - 1900;
    // Months count from 0 in std::tm, so 2 is March and the stamp is 3 * 100 + 5 = 305. Local noon
    // stays well clear of a change of day.
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ASSERT_EQ(utimes((dir / "d.dat").c_str(), times), 0);
    C_DataFile f(dir / "d.dat", "rb");
    EXPECT_EQ(f.Stamp(), 305);
    EXPECT_EQ(FileStamp(dir / "d.dat"), 305);
    EXPECT_EQ(FileStamp(dir / "none.dat"), 0);
}

TEST(StreamFileTest, AFailedOpenKeepsTheOpenFileAndTellCountsAShortRead)
{
    TempDir dir;
    std::string bytes;
    PutI32(bytes, 1);
    PutI32(bytes, 2);
    WriteFileBytes(dir / "a.bin", bytes);
    StreamFile s;
    ASSERT_TRUE(s.Open(dir / "a.bin"));
    EXPECT_EQ(CustomIStream::ReadInt(s), 1);
    EXPECT_FALSE(s.Open(dir / "none.bin"));
    EXPECT_EQ(CustomIStream::ReadInt(s), 2); // still the first file, where it was
    EXPECT_EQ(s.Tell(), 8u);
    char buf[4];
    // Read reports the 4 bytes asked for although none were left, so only Truncated and Tell
    // reveal the short read.
    EXPECT_EQ(s.Read(4, buf), 4);
    EXPECT_TRUE(s.Truncated());
    EXPECT_EQ(s.Tell(), 8u); // the end of the file, not 0
    // Seeking back makes the stream readable again after a short read; offset 4 is the second
    // integer.
    EXPECT_TRUE(s.Seek(4));
    EXPECT_EQ(CustomIStream::ReadInt(s), 2);
}

// A file read whole must be a regular file within its kind's cap: anything else is refused at
// once with its reason, without waiting on a pipe or reading a device or a huge file.
TEST(WholeFileTest, OnlyRegularFilesWithinTheirCapAreRead)
{
    namespace fs = std::filesystem;
    TempDir dir;
    // Sizes the test files from the real cap, while the expected messages spell the numbers out.
    // Changing a cap therefore means changing those texts too.
    const size_t settingsCap = MaxFileBytes(E_FileKind::kSettings);
    struct Case
    {
        const char* what;
        std::function<void(const std::string&)> make;
        E_FileKind kind;
        bool read;
        size_t size;
        // Empty on success, but also when nothing exists at the path: a missing file is a plain
        // false with no reason given.
        std::string why;
    } cases[] = {
        {"missing", [](const std::string&) {}, E_FileKind::kSettings, false, 0, ""},
        {"empty", [](const std::string& p) { WriteFileBytes(p, ""); }, E_FileKind::kSettings, true, 0, ""},
        {"a few bytes", [](const std::string& p) { WriteFileBytes(p, "a=1"); }, E_FileKind::kSettings, true,
         3, ""},
        {"at the cap", [&](const std::string& p) { WriteFileBytes(p, std::string(settingsCap, 'x')); },
         E_FileKind::kSettings, true, settingsCap, ""},
        {"one byte past the cap",
         [&](const std::string& p) { WriteFileBytes(p, std::string(settingsCap + 1, 'x')); },
         E_FileKind::kSettings, false, 0, "larger than 1048576 bytes"},
        // Sparse: no disk is used, only the size says 8 GB.
        {"8 GB",
         [](const std::string& p) {
             WriteFileBytes(p, "");
             // The operand is widened first because 8 << 30 does not fit in a 32-bit int.
             fs::resize_file(p, uintmax_t{8} << 30);
         },
         E_FileKind::kData, false, 0, "larger than 268435456 bytes"},
        {"a save past its cap",
         [](const std::string& p) {
             WriteFileBytes(p, "");
             fs::resize_file(p, MaxFileBytes(E_FileKind::kSave) + 1);
         },
         E_FileKind::kSave, false, 0, "larger than 16777216 bytes"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         E_FileKind::kSettings, false, 0, "not a regular file"},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         E_FileKind::kSettings, false, 0, "not a regular file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, E_FileKind::kRecords, false, 0,
         "not a regular file"},
        {"a link to nothing", [&](const std::string& p) { fs::create_symlink(dir / "nothing", p); },
         E_FileKind::kRecords, false, 0, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh name for each case, since mkfifo and the link calls fail on a path that already
        // exists.
        const std::string path = dir / ("f" + std::to_string(n++));
        c.make(path);
        // Both outputs start with old content, so the checks show that a call replaces them even
        // when it fails.
        std::vector<uint8_t> bytes{1, 2, 3};
        std::string why = "stale";
        EXPECT_EQ(ReadWholeFile(path, bytes, &why, c.kind), c.read);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(why, c.why);
    }
    // A file the process may not read says so (a process that may read everything reads it).
    const std::string locked = dir / "locked";
    WriteFileBytes(locked, "abc");
    fs::permissions(locked, fs::perms::none);
    std::vector<uint8_t> bytes;
    std::string why;
    if (::geteuid() != 0) {
        EXPECT_FALSE(ReadWholeFile(locked, bytes, &why));
        EXPECT_EQ(why, "cannot be read: Permission denied");
    }
}
