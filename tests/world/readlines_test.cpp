// The lines the player has read: their file's bytes, the world's load and write of it in the
// player's folder, and the interpreter telling the stage which lines were read before.
#include "ScriptWorld.h"

#include "engine/WholeFile.h"
#include "platform/Folders.h"
#include "world/ReadLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

std::vector<uint8_t> Sample()
{
    C_ReadLines lines;
    lines.See(4, 0, 3);
    lines.See(100, 9, 10);
    lines.See(100, 2, 10);
    return lines.Bytes();
}

TEST(ReadLinesTest, KeepsWhatWasReadAndForgetsAChangedScript)
{
    C_ReadLines lines;
    EXPECT_FALSE(lines.IsChanged());
    EXPECT_FALSE(lines.See(100, 2, 10));
    EXPECT_TRUE(lines.IsChanged());
    EXPECT_TRUE(lines.See(100, 2, 10));
    EXPECT_FALSE(lines.WasRead(100, 3, 10));
    EXPECT_FALSE(lines.WasRead(101, 2, 10));
    // Outside the script nothing is ever read.
    EXPECT_FALSE(lines.See(100, 10, 10));
    EXPECT_FALSE(lines.See(100, -1, 10));
    EXPECT_FALSE(lines.WasRead(100, 10, 10));

    C_ReadLines again;
    const std::vector<uint8_t> bytes = Sample();
    ASSERT_EQ(again.Parse(bytes.data(), bytes.size()), "");
    EXPECT_FALSE(again.IsChanged());
    EXPECT_TRUE(again.WasRead(4, 0, 3));
    EXPECT_TRUE(again.WasRead(100, 9, 10));
    EXPECT_FALSE(again.WasRead(100, 8, 10));
    EXPECT_EQ(again.Bytes(), bytes);
    // Script 100 has one record more in this data: it was changed, and starts unread.
    EXPECT_FALSE(again.WasRead(100, 9, 11));
    EXPECT_FALSE(again.See(100, 9, 11));
    EXPECT_FALSE(again.WasRead(100, 2, 11));
    EXPECT_FALSE(again.WasRead(100, 9, 10));
}

// Every count is checked against the bytes there; a damaged file keeps nothing.
TEST(ReadLinesTest, DamagedBytesAreRefusedWhole)
{
    const std::vector<uint8_t> sound = Sample(); // head 12; script 4: 6 + 1; script 100: 6 + 2
    ASSERT_EQ(sound.size(), 27u);
    struct Case
    {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"another magic", [](auto& b) { b[0] = 'X'; }},
        {"head cut short", [](auto& b) { b.resize(10); }},
        {"unknown version", [](auto& b) { b[4] = 2; }},
        {"more scripts than bytes", [](auto& b) { b[8] = 5; }},
        {"a huge script count", [](auto& b) { b[11] = 0xFF; }},
        {"script head cut short", [](auto& b) { b.resize(23); }},
        {"lines cut short", [](auto& b) { b.resize(26); }},
        {"too many records", [](auto& b) { b[16] = 0xFF, b[17] = 0xFF; }},
        {"records run past the end", [](auto& b) { b[16] = 40; }},
        {"a line past the last record", [](auto& b) { b[18] |= 0x08; }},
        {"ids out of order", [](auto& b) { b[19] = 3; }},
        {"an id twice", [](auto& b) { b[19] = 4; }},
        {"a byte after the last script", [](auto& b) { b.push_back(0); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = sound;
        c.damage(bytes);
        C_ReadLines lines;
        lines.See(4, 1, 3);
        EXPECT_NE(lines.Parse(bytes.data(), bytes.size()), "") << c.name;
        EXPECT_FALSE(lines.WasRead(4, 0, 3)) << c.name;
        EXPECT_FALSE(lines.WasRead(4, 1, 3)) << c.name;
        EXPECT_EQ(lines.Bytes().size(), 12u) << c.name;
    }
}

// The interpreter tells the stage whether each line was read before, and only the lines it shows
// count as read: a stage that is not ready leaves its line unread.
TEST(ReadLinesTest, TheStageLearnsWhichLinesWereReadBefore)
{
    ScriptWorld w;
    const std::vector<C_DramaRecord> records = {{3001, 0, 5, 0}, {3002, 0, 5, 1}, {2011, 0, 0, 0}};
    C_Drama& drama = w.Add(40, records, {"hello", "bye"});
    w.RunToEnd(drama);
    EXPECT_EQ(w.stage.reads, (std::vector<bool>{false, false, false}));
    drama.Reset();
    w.RunToEnd(drama);
    EXPECT_EQ(w.stage.reads, (std::vector<bool>{false, false, false, true, true, true}));

    C_Drama& other = w.Add(41, records, {"hello", "bye"});
    w.stage.ready = false;
    w.Run(other);
    EXPECT_FALSE(w.world.readLines.WasRead(41, 0, 3));
}

// Kept in the player's folder: written once something was read, read by the next run. A file
// that is damaged, or of another version, is left as it is and noted once; the lines read in that
// run are not kept.
TEST(ReadLinesTest, TheFileInThePlayersFolderSurvivesARestartAndADamagedOneIsLeftAsItIs)
{
    TempDir dir;
    plat::SetFolders(".", dir.Path());
    const std::string path = dir / C_ReadLines::kFileName;
    // One run: the file read at its start, line `read` of a one-line script read, the file written.
    const auto run = [](uint32_t read, const std::function<void(C_GameWorld&)>& atStart) {
        C_GameWorld world;
        world.LoadReadLines();
        atStart(world);
        world.readLines.See(read, 0, 1);
        world.WriteReadLines();
    };
    {
        C_GameWorld world;
        world.readLines.See(4, 1, 3);
        world.WriteReadLines(); // this world never read the file: it writes none
        world.LoadReadLines();
        world.WriteReadLines(); // nothing read since
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    run(4, [](C_GameWorld& world) { EXPECT_TRUE(world.GetNotes().empty()); });
    run(5, [](C_GameWorld& world) {
        EXPECT_TRUE(world.GetNotes().empty());
        EXPECT_TRUE(world.readLines.WasRead(4, 0, 1));
    });
    std::vector<uint8_t> sound;
    ASSERT_TRUE(ReadWholeFile(path, sound));
    std::vector<uint8_t> damaged = sound;
    damaged.push_back(7);
    std::vector<uint8_t> later = sound;
    later[4] = 2; // a later version's
    for (const auto& bytes : {damaged, later}) {
        ASSERT_EQ(qvtools::WriteBytes(path, std::string(bytes.begin(), bytes.end())), "");
        run(6, [](C_GameWorld& world) {
            ASSERT_EQ(world.GetNotes().size(), 1u);
            EXPECT_NE(world.GetNotes()[0].find("read-lines.dat: damaged"), std::string::npos)
                << world.GetNotes()[0];
            EXPECT_NE(world.GetNotes()[0].find("left as it is"), std::string::npos) << world.GetNotes()[0];
            EXPECT_FALSE(world.readLines.WasRead(4, 0, 1));
        });
        std::vector<uint8_t> after;
        ASSERT_TRUE(ReadWholeFile(path, after));
        EXPECT_EQ(after, bytes);
    }
    plat::SetFolders(".", ".");
}

// Two games on one player's folder: each writes what it read over what the other wrote meanwhile,
// so that the file ends with the lines of both.
TEST(ReadLinesTest, TwoGamesAtOnceKeepTheLinesOfBoth)
{
    TempDir dir;
    plat::SetFolders(".", dir.Path());
    {
        C_GameWorld first, second;
        first.LoadReadLines();
        second.LoadReadLines();
        first.readLines.See(4, 0, 2);
        second.readLines.See(4, 1, 2);
        second.readLines.See(9, 0, 1);
        first.WriteReadLines();
        second.WriteReadLines();
        first.readLines.See(12, 0, 1);
        first.WriteReadLines();
        EXPECT_TRUE(first.GetNotes().empty());
        EXPECT_TRUE(second.GetNotes().empty());
    }
    C_GameWorld next;
    next.LoadReadLines();
    for (const auto& [id, record, records] : {std::tuple{4u, 0, 2}, {4u, 1, 2}, {9u, 0, 1}, {12u, 0, 1}})
        EXPECT_TRUE(next.readLines.WasRead(id, record, records)) << id << " " << record;
    plat::SetFolders(".", ".");
}

} // namespace
