/*
 * Builds small wave files, some with false size fields, and checks what RiffReader finds in them.
 * Opened writes the bytes to disk and opens them for reading. A test then descends into the RIFF
 * form first, because the chunk this fills in bounds the later search for the data chunk.
 */
#include "engine/RiffReader.h"

#include "TempDir.h"
#include "media/WaveWriter.h"

#include <gtest/gtest.h>

namespace {

struct Opened
{
    TempDir dir;
    RiffReader reader;
    explicit Opened(const std::vector<uint8_t>& bytes)
    {
        qvtools::WriteBytes(dir / "f.wav", bytes);
        // Not ASSERT_TRUE: a fatal assertion returns from its function, which gtest does not allow
        // in a constructor.
        EXPECT_TRUE(reader.Open(dir / "f.wav"));
    }
};

TEST(RiffReaderTest, FindsChunksSkippingOthersWithTheirPadding)
{
    qvtools::WaveDef layout;
    // The odd sizes, 3 and 1, each bring a pad byte; a reader that ignored it would look for the
    // next header one byte early.
    layout.chunksBeforeData = {{"LIST", {1, 2, 3}}, {"junk", {9}}};
    layout.data = {10, 20, 30, 40};
    Opened f(qvtools::MakeWave(layout));
    RiffChunk riff, data;
    ASSERT_EQ(f.reader.DescendRiff(FourCC('W', 'A', 'V', 'E'), riff), RiffFind::Found);
    ASSERT_EQ(f.reader.Descend(FourCC('d', 'a', 't', 'a'), riff, data), RiffFind::Found);
    EXPECT_EQ(data.size, 4u);
    uint8_t buf[8] = {};
    EXPECT_EQ(f.reader.Read(buf, 8), 4u);
    EXPECT_EQ(buf[3], 40);
}

TEST(RiffReaderTest, ChecksChunkSizesAgainstTheFile)
{
    struct Case
    {
        const char* what;
        // -1 keeps the true size; 64 bits hold it apart from a count of 0xFFFFFFFF.
        int64_t riffSize;
        int64_t dataSize;
        RiffFind riffFind;
        RiffFind dataFind;
    };
    const Case cases[] = {
        {"whole", -1, -1, RiffFind::Found, RiffFind::Found},
        {"data count past the end", -1, 1000000, RiffFind::Found, RiffFind::Truncated},
        {"data count of 4 GiB", -1, 0xFFFFFFFF, RiffFind::Found, RiffFind::Truncated},
        {"RIFF count past the end", 0x7FFFFFF0, -1, RiffFind::Found, RiffFind::Found},
        {"RIFF count cuts the data off", 20, -1, RiffFind::Found, RiffFind::NotFound},
    };
    for (const Case& c : cases) {
        qvtools::WaveDef layout;
        layout.data.assign(64, 7);
        layout.riffSizeField = c.riffSize;
        layout.dataSizeField = c.dataSize;
        Opened f(qvtools::MakeWave(layout));
        RiffChunk riff, data;
        ASSERT_EQ(f.reader.DescendRiff(FourCC('W', 'A', 'V', 'E'), riff), c.riffFind) << c.what;
        // The form's end is held to the file's length even for a count of 0x7FFFFFF0. A count of
        // 20 starts at byte 8 and so ends the form at byte 28, which hides the data chunk.
        EXPECT_LE(riff.end, f.reader.FileSize()) << c.what;
        EXPECT_EQ(f.reader.Descend(FourCC('d', 'a', 't', 'a'), riff, data), c.dataFind) << c.what;
    }
}

TEST(RiffReaderTest, OtherFormsAndShortFilesAreNotFound)
{
    qvtools::WaveDef layout;
    layout.formType = "AVI ";
    Opened other(qvtools::MakeWave(layout));
    RiffChunk riff;
    EXPECT_EQ(other.reader.DescendRiff(FourCC('W', 'A', 'V', 'E'), riff), RiffFind::NotFound);

    // Six bytes are fewer than the eight of a chunk header.
    Opened tiny({'R', 'I', 'F', 'F', 4, 0});
    EXPECT_EQ(tiny.reader.DescendRiff(FourCC('W', 'A', 'V', 'E'), riff), RiffFind::NotFound);
}

} // namespace
