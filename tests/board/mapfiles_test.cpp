// The three map files: what the writers write reads back, a missing file reads as empty, a short
// one as zeros where it is short, and a damaged one never makes the reader run past its end.
#include "BoardFixture.h"

#include "board/MapFiles.h"
#include "packwriters/ByteWriter.h"

namespace {

// Checks the map file writers and readers against each other through files in a temporary folder.
// The file tests write a map folder, or leave it out, then hand each path under data/MapInfo to
// its reader. One notes list goes through all three reads of a test, so its entries stand in the
// order of the calls, and an empty list means no reader had anything to report. Damaged input is
// built value by value and laid over files the writer has made.
std::string At(const TempDir& dir, const char* name)
{
    return dir / (std::string("data/MapInfo/") + name);
}

TEST(MapFilesTest, ReadBackWhatTheWritersWrote)
{
    TempDir dir;
    std::vector<qvtools::MapCell> cells(board::kCells);
    // Cell 3747 is row 62, column 27 (62 * 60 + 27), and 7199 is the last of the 7200 cells, so a
    // reader that stopped one short would show here.
    cells[3747] = {1, 1, 7, {1, 2, 3, 4, 5}};
    cells[7199] = {2, 5, -1, {0, 0, 9, 0, 0}};
    ASSERT_TRUE(
        qvtools::WriteMapFolder(dir.Path(), {"", "GRD_0001.txt"}, cells, {{3747, "0038"}, {0, "0001x"}}));

    board::Notes notes;
    EXPECT_EQ(board::ReadSpriteKeyFile(At(dir, board::kSpriteKeyFile), notes),
              (std::vector<std::string>{"", "GRD_0001.txt"}));
    std::vector<board::MapCellRecord> read;
    board::ReadMapCellFile(At(dir, board::kMapInfoFile), read, notes);
    ASSERT_EQ(read.size(), size_t(board::kCells));
    EXPECT_EQ(read[3747].walkable, 1);
    EXPECT_EQ(read[3747].value, 7);
    EXPECT_EQ(read[3747].keys[4], 5);
    EXPECT_EQ(read[7199].walkable, 2);
    EXPECT_EQ(read[7199].value, -1);
    EXPECT_EQ(read[7199].keys[2], 9);
    const auto events = board::ReadMapEventFile(At(dir, board::kEventsFile), notes);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].cell, 3747);
    EXPECT_EQ(events[0].code, "0038");
    EXPECT_EQ(events[1].code, "0001x");
    EXPECT_TRUE(notes.empty());
    // The exact bytes of one event record at (62, 27).
    EXPECT_EQ(qvtools::EncodeMapEvents({{3747, "0038"}}), std::string("\x01\0\0\0\xA3\x0E\0\0\x05\0\0\0"
                                                                      "0038\0",
                                                                      17));
    // A cell takes eight 32-bit values (walkable, type, value and five keys), so 7200 * 32 =
    // 230400 bytes.
    EXPECT_EQ(qvtools::EncodeMapCells(cells).size(), 230400u);
}

TEST(MapFilesTest, MissingFilesReadAsEmpty)
{
    TempDir dir;
    board::Notes notes;
    EXPECT_TRUE(board::ReadSpriteKeyFile(At(dir, board::kSpriteKeyFile), notes).empty());
    std::vector<board::MapCellRecord> cells;
    board::ReadMapCellFile(At(dir, board::kMapInfoFile), cells, notes);
    // Even without a file the reader sizes the list to the whole board, so it can be indexed by
    // any cell number.
    ASSERT_EQ(cells.size(), size_t(board::kCells));
    EXPECT_EQ(cells[100].walkable, 0);
    EXPECT_TRUE(board::ReadMapEventFile(At(dir, board::kEventsFile), notes).empty());
    // A missing file leaves no note, unlike one that ends early.
    EXPECT_TRUE(notes.empty());
}

TEST(MapFilesTest, ShortAndDamagedFilesStopAtTheirEnd)
{
    TempDir dir;
    std::vector<qvtools::MapCell> cells(10, {1, 3, 0, {1, 1, 0, 0, 0}});
    std::string keys;
    PutI32(keys, 0x7FFFFFFF); // far more keys than the file holds
    PutSizedString(keys, "A.txt");
    PutU32(keys, 0xFFFFFFF0u); // a string longer than the rest of the file
    std::string events;
    // The count promises a million records, but only four are begun below.
    PutI32(events, 1000000);
    PutI32(events, 7200); // off the map: left out
    PutSizedString(events, "0001");
    PutI32(events, -1);
    PutSizedString(events, "0002");
    PutI32(events, 61);
    PutSizedString(events, "0003");
    PutI32(events, 62); // cut inside the record
    // This has to come before the two raw writes: it lays down its own files, which would replace
    // the damaged ones.
    ASSERT_TRUE(qvtools::WriteMapFolder(dir.Path(), {}, cells, {}));
    ASSERT_TRUE(WriteFileBytes(At(dir, board::kSpriteKeyFile), keys));
    ASSERT_TRUE(WriteFileBytes(At(dir, board::kEventsFile), events));

    board::Notes notes;
    EXPECT_EQ(board::ReadSpriteKeyFile(At(dir, board::kSpriteKeyFile), notes),
              std::vector<std::string>{"A.txt"});
    std::vector<board::MapCellRecord> read;
    board::ReadMapCellFile(At(dir, board::kMapInfoFile), read, notes);
    EXPECT_EQ(read[9].type, 3);
    EXPECT_EQ(read[10].type, 0); // past the end of the file
    const auto ev = board::ReadMapEventFile(At(dir, board::kEventsFile), notes);
    // Two records name cells outside 0 to 7199 and the last has no code, which leaves cell 61. The
    // reader must still step over the code of a record it drops, or 61 would be read from the
    // wrong place.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].cell, 61);
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_NE(notes[0].find("SpriteElementIndex.bin: ends after 1 keys"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("MapInfo.bin: ends in cell 10"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("cell 7200"), std::string::npos) << notes[2];
    EXPECT_NE(notes[3].find("cell -1"), std::string::npos) << notes[3];
    // The 3 counts whole records read, including the two that were left out.
    EXPECT_NE(notes[4].find("EventsData.bin: ends after 3 records"), std::string::npos) << notes[4];
}

TEST(MapFilesTest, EventNumberIsTheCodesFirstFourCharacters)
{
    // The digits are decimal in spite of the leading zeros; read as octal, "0038" would stop at
    // the 8 and give 3.
    EXPECT_EQ(board::EventCodeNumber("0038"), 38);
    EXPECT_EQ(board::EventCodeNumber("00381"), 38);
    EXPECT_EQ(board::EventCodeNumber("12"), 12);
    EXPECT_EQ(board::EventCodeNumber(""), 0);
}

} // namespace
