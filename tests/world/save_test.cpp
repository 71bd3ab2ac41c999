/*
 * Checks how a world is written to a save file, how it is read back, and which files and worlds
 * are refused. The fixture tests start from one filled world of four players with a board and a
 * map; where a damaged or extreme value is needed, they patch the saved bytes at offsets found
 * through SaveChunks and load the result. Success shows in a return of 1 or true, in the bytes of
 * a second save and in the restored fields. Refusal shows in 0 or false, an unchanged world or
 * file, and the last console note. The offsets are written out by hand, so a change of the save
 * layout has to be followed here too.
 */
#include "RulesWorld.h"
#include "SaveFixture.h"

#include "support/FileSizeCap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// googletest builds a new fixture for each TEST_F, so a test may change the world, board or map
// without undoing it. The party size, the board record and the map have to agree here, or the
// first SaveBytes of a test would already be refused.
struct Saves : RulesWorld
{
    Saves()
    {
        FillSaveWorld(world);
        // A record has a head of 6 words and 5 words for each player: 5 * 4 + 6 = 26 words, which
        // is the 104-byte board chunk checked below. The party has four members too, and a record
        // for another number is refused.
        board.record = BoardRecord(4);
        // Cell (70, 40) is off the roads.
        townMap.blocked = {kOffRoad};
        // The walkable check on a pawn's cell needs this link; the cases that put a pawn on (70,
        // 40) count on it.
        world.p_MapLink = &townMap;
    }
    // A cell's index is its first coordinate times 60 plus its second, so (70, 40) is 4240.
    static constexpr int kOffRoad = 70 * 60 + 40;
    // Saves the world into `name` in the test folder and returns the bytes.
    std::string SaveBytes(const std::string& name = "Save0001.sav")
    {
        // A failed save is recorded but does not stop the helper, which still returns whatever the
        // file holds.
        EXPECT_TRUE(world.SaveGameFile(dir / name));
        return ReadFileBytes(dir / name);
    }
    // Replaces a file of the same name, so loops can reuse one name. The stream is a temporary
    // that closes at the end of the statement, so the bytes are in the file before the caller
    // loads it.
    void WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    FakeMap townMap;
};

} // namespace

// Pins the layout that the offsets in the other tests are built on.
TEST_F(Saves, FourPlayerSizes)
{
    // 43857 is the 8-byte file head, four chunk heads of 8 bytes (32), and the payloads 49 + 35412
    // + 104 + 8252 = 43817.
    const std::string bytes = SaveBytes();
    // The current member's full name "ABCDEFGH" has 8 bytes.
    EXPECT_EQ(bytes.size(), 43857u);
    EXPECT_EQ(bytes.substr(0, 4), "1eqW");
    EXPECT_EQ(GetU32At(bytes, 4), 20050516u);
    const std::vector<C_SaveChunk> chunks = SaveChunks(bytes);
    ASSERT_EQ(chunks.size(), 4u);
    // Tags are stored low byte first, so 0x50726576 stands in the file as "verP", as the check of
    // bytes 8 to 11 shows.
    const uint32_t tags[4] = {0x50726576, 0x4E706373, 0x4D61705F, 0x5379735F};
    // The party chunk is a count of 4 bytes, then for each member a slot of 24 bytes and a
    // character record of 8828. The name in the preview has no fixed width: a name one byte longer
    // would make 49 into 50 and move what follows it.
    const uint32_t sizes[4] = {49, 4 + 4 * (24 + 8828), 104, 8252};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chunks[i].tag, tags[i]) << i;
        EXPECT_EQ(chunks[i].size, sizes[i]) << i;
    }
    EXPECT_EQ(bytes.substr(8, 4), "verP");
    // The preview's payload starts at 16, after the file head and its own chunk head. The name is
    // at 12 in it, closed by a zero byte, and the day takes the last 4 bytes: 16 + 49 - 4 = 61.
    EXPECT_EQ(bytes.substr(28, 9), std::string("ABCDEFGH\0", 9));
    EXPECT_EQ(GetU32At(bytes, 61), 53u); // the day closes the preview
}

// Loads a save into a different world and saves that one again. Equal bytes show that nothing
// written is lost on the way, and the field checks after it cover what a byte comparison cannot,
// such as what the board and panel were told.
TEST_F(Saves, RoundTripGivesTheSameBytes)
{
    for (bool withBoard : {true, false}) {
        SCOPED_TRACE(withBoard);
        world.p_BoardLink = withBoard ? &board : nullptr;
        const std::string first = SaveBytes("first.sav");

        C_GameWorld fresh;
        FillRecords(fresh);
        // Order and size of the party are made wrong on purpose, so the load has to rebuild the
        // party from the file instead of filling in members that already stand in the right
        // places.
        std::swap(fresh.party[0], fresh.party[3]);
        fresh.party.pop_back(); // a party of 3 before the load
        FakeBoard freshBoard;
        FakePanel freshPanel;
        if (withBoard) fresh.p_BoardLink = &freshBoard;
        // The panel is linked in both rounds; the expected {1} below means it was told once, of
        // the current slot.
        fresh.p_PanelLink = &freshPanel;
        ASSERT_EQ(fresh.Load(dir / "first.sav"), 1);
        EXPECT_TRUE(fresh.SaveGameFile(dir / "second.sav"));
        EXPECT_EQ(ReadFileBytes(dir / "second.sav"), first);

        // What came back, beyond the bytes.
        ASSERT_EQ(fresh.GetPartySize(), 4);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(fresh.party[static_cast<size_t>(s)].character, 2001 + s);
            EXPECT_EQ(fresh.party[static_cast<size_t>(s)].controller,
                      world.party[static_cast<size_t>(s)].controller);
        }
        const C_Character& c = *fresh.FindCharacter(2002);
        EXPECT_STREQ(c.fullName, "ABCDEFGH"); // rebuilt from the family and given names
        EXPECT_EQ(c.inventory[1][0], 2011);
        // Appointments hold the partner plus 1, so 3 is partner 2 and 0 is left for none.
        EXPECT_EQ(c.appointments[4], 3);
        EXPECT_TRUE(c.flags[77]);
        EXPECT_EQ(fresh.day, 53);
        EXPECT_EQ(fresh.currentSlot, 1);
        EXPECT_EQ(fresh.destination, 9);
        EXPECT_EQ(fresh.cardPhase, 1);
        EXPECT_EQ(fresh.playSeconds, 3600u);
        EXPECT_EQ(fresh.globalVariables[9], 10);
        EXPECT_EQ(fresh.globalFlags[8000 / 8 + 3], 0x5A);
        EXPECT_EQ(freshPanel.players, std::vector<int>{1});
        if (withBoard) {
            EXPECT_EQ(freshBoard.restores, 1);
            EXPECT_EQ(freshBoard.record, board.record);
            // Each player wears its own outfit: look (outfit mod 100) - 1.
            EXPECT_EQ(freshBoard.clothes,
                      (std::vector<std::pair<int, int>>{{0, 9}, {1, 9}, {2, -1}, {3, 9}}));
        }
    }
}

// The day is stored twice. From version 20050516 on the preview's copy counts, and in the older
// file tried here the game chunk's copy does.
TEST_F(Saves, VersionDecidesWhichDayCounts)
{
    std::string bytes = SaveBytes();
    const std::vector<C_SaveChunk> chunks = SaveChunks(bytes);
    PutU32At(bytes, chunks[0].payload + chunks[0].size - 4, 7); // the preview's day
    // In the game chunk the current slot is at 4 + 8192 + 40 = 8236 and the day is the next word,
    // at 8240. Both 7 and 99 lie within 1-156, so neither file is refused and the loaded day tells
    // which copy was used.
    PutU32At(bytes, chunks[3].payload + 4 + 8192 + 40 + 4, 99); // the game chunk's day
    WriteFile("new.sav", bytes);
    // Only the version word differs between the two files, one below the current 20050516.
    PutU32At(bytes, 4, 20050515);
    WriteFile("old.sav", bytes);
    ASSERT_EQ(world.Load(dir / "new.sav"), 1);
    EXPECT_EQ(world.day, 7);
    ASSERT_EQ(world.Load(dir / "old.sav"), 1);
    EXPECT_EQ(world.day, 99);
}

TEST_F(Saves, OtherChunksAreSkippedBySize)
{
    const std::string bytes = SaveBytes();
    // The snapshot to compare with is taken after a load, not before it, so whatever a load itself
    // changes is on both sides.
    ASSERT_EQ(world.Load(dir / "Save0001.sav"), 1);
    const std::string plain = WorldSnapshot(world);
    const std::vector<C_SaveChunk> chunks = SaveChunks(bytes);
    // A chunk between the board and the game chunk: an unknown tag, and an old 'Flag' chunk whose
    // payload would read as a damaged party chunk if it were not skipped.
    std::string party;
    // These 12 bytes look like a party chunk head with a 4-byte payload that claims nine players.
    // A loader that stepped into them instead of over them would refuse the file.
    for (uint32_t v : {0x4E706373u, 4u, 9u}) AppendU32(party, v);
    for (uint32_t tag : {0x4A756E6Bu, 0x466C6167u}) {
        SCOPED_TRACE(tag);
        std::string chunk;
        AppendU32(chunk, tag);
        AppendU32(chunk, static_cast<uint32_t>(party.size()));
        WriteFile("extra.sav",
                  bytes.substr(0, chunks[3].head) + chunk + party + bytes.substr(chunks[3].head));
        // Makes the world differ from the save, so the snapshot can only match if the load really
        // wrote the day back.
        world.day = 1;
        ASSERT_EQ(world.Load(dir / "extra.sav"), 1);
        EXPECT_EQ(WorldSnapshot(world), plain);
    }
}

// The chunk is a list of pairs, cell then state, here added behind the game chunk, so the loader
// has to read on after that one.
TEST_F(Saves, EventChunkSetsTheStatesOfKnownCells)
{
    C_MapEvent& a = AddEvent(46, 17, "");
    C_MapEvent& b = AddEvent(62, 27, "");
    std::string evt;
    // Seven words make three pairs and one cell without a state. The pair 999, 9 must not disturb
    // the two events, and the lone a.cell at the end must leave a's state at the 7 set by the
    // first pair.
    for (int32_t v : {a.cell, 7, 999, 9, b.cell, 3, a.cell}) AppendI32(evt, v); // a lone last cell
    std::string chunk;
    AppendU32(chunk, 0x4576745F);
    AppendU32(chunk, static_cast<uint32_t>(evt.size()));
    WriteFile("evt.sav", SaveBytes() + chunk + evt);
    ASSERT_EQ(world.Load(dir / "evt.sav"), 1);
    EXPECT_EQ(a.state, 7);
    EXPECT_EQ(b.state, 3);
}

// A current player saved with 0 in stats[6] gets the maximum back on loading, unless the board
// still has rest turns to count. The zero has to be set before SaveBytes so that it is in the
// file.
TEST_F(Saves, LoadHealsAKnockedOutPlayerWithoutRestTurns)
{
    world.FindCharacter(2002)->stats[6] = 0; // slot 1 is current in the save
    SaveBytes();
    board.restTurns = 1;
    ASSERT_EQ(world.Load(dir / "Save0001.sav"), 1);
    EXPECT_EQ(world.FindCharacter(2002)->stats[6], 0);
    // The second load reads the same file, so the value starts from 0 again and only the rest
    // turns differ.
    board.restTurns = 0;
    ASSERT_EQ(world.Load(dir / "Save0001.sav"), 1);
    EXPECT_EQ(world.FindCharacter(2002)->stats[6], world.FindCharacter(2002)->GetMaxHp());
}

// Breaks one good save in many ways and expects the loader to check the whole file before it
// changes the world, the board or the panel. A new rule in the loader needs a case here, and its
// last allowed value belongs in the edge test further down.
TEST_F(Saves, DamagedSavesLeaveTheWorldAsItWas)
{
    RecordTrace("load");
    const std::string good = SaveBytes();
    const std::vector<C_SaveChunk> chunks = SaveChunks(good);
    // These offsets describe the good file. An edit starts from a copy of that file, so they stay
    // right for it.
    const C_SaveChunk &prev = chunks[0], &npcs = chunks[1], &map = chunks[2], &sys = chunks[3];
    using Edit = std::function<std::string(std::string)>;
    // Overwrites one 32-bit word. Offset and value are captured by copy because the edit runs
    // later, in the loop, when the arguments are gone.
    const auto put = [](size_t offset, uint32_t v) {
        return Edit([offset, v](std::string b) {
            PutU32At(b, offset, v);
            return b;
        });
    };
    const auto cut = [](size_t size) { return Edit([size](std::string b) { return b.substr(0, size); }); };
    // The save with another board record in place of its own.
    const auto withBoard = [&](const std::vector<int32_t>& record) {
        // The record is copied into the edit, as the vector passed in is gone by the time the loop
        // runs it. The chunk gets a size that fits the new record, 4 * 16 = 64 bytes for two
        // players, so only the rule on the player count can refuse it.
        return Edit([&, record](std::string b) {
            std::string chunk;
            AppendU32(chunk, 0x4D61705F);
            AppendU32(chunk, static_cast<uint32_t>(4 * record.size()));
            AppendI32s(chunk, record.data(), record.size());
            return b.substr(0, map.head) + chunk + b.substr(sys.head);
        });
    };
    // Party slot i and its character record (after the slot's 24 bytes); looks at 40 in the record.
    const auto slotAt = [&](size_t i) { return npcs.payload + 4 + i * (24 + 8828); };
    // For slot 1 the record starts at payload + 4 + 8852 + 24 = payload + 8880.
    const auto recordAt = [&](size_t i) { return slotAt(i) + 24; };
    constexpr size_t kLooks = 40;
    // Word offsets into the board chunk read as 6 + 5 * player + field. So 6 + 5 + 2 is player 1's
    // no-item turns, 6 + 3 is player 0's rest turns, and 6 + 15 + 4 is player 3's fixed-roll
    // turns, the last of the 26 words.
    const struct
    {
        const char* what;
        Edit edit;
    } cases[] = {
        {"an empty file", cut(0)},
        {"only the head", cut(8)},
        {"a wrong magic", put(0, 0x57716532)},
        {"the preview cut", cut(prev.payload + 10)},
        {"a chunk head cut", cut(npcs.head + 6)},
        {"the party cut", cut(npcs.payload + npcs.size / 2)},
        {"the board cut", cut(map.payload + 12)},
        {"the game chunk cut", cut(sys.payload + 100)},
        {"no game chunk", cut(sys.head)},
        {"no board or game chunk", cut(map.head)},
        {"a size past the end", put(npcs.head + 4, 0xFFFFFFF0u)},
        {"a last size one too large", put(sys.head + 4, sys.size + 1)},
        {"no players", put(npcs.payload, 0)},
        {"five players", put(npcs.payload, 5)},
        {"minus one player", put(npcs.payload, 0xFFFFFFFFu)},
        {"a count the chunk does not hold", put(npcs.payload, 3)},
        {"an unknown character", put(npcs.payload + 4 + 4, 9999)},
        {"character id 0", put(npcs.payload + 4 + 4 + 8852, 0)},
        {"a board word count that is not 5n + 6", put(map.payload, 25)},
        {"board players other than the party", put(map.payload + 4, 3)},
        {"the board's current player out of range", put(map.payload + 8, 4)},
        {"a pawn off the board", put(map.payload + 24, 120)},
        // Player 0 stands on (60, 40): moved to (70, 40), off the roads.
        {"a pawn on a cell no one walks", put(map.payload + 24, 70)},
        // The current slot is 1: the board would resume player 2's turn for slot 1's member.
        {"the board's current player is not the current slot", put(map.payload + 8, 2)},
        {"the current slot past the party", put(sys.payload + 4 + 8192 + 40, 4)},
        {"a negative current slot", put(sys.payload + 4 + 8192 + 40, 0xFFFFFFFFu)},
        {"destination 18", put(sys.payload + 4 + 8192 + 48, 18)},
        {"destination -2", put(sys.payload + 4 + 8192 + 48, 0xFFFFFFFEu)},
        // The day closes the preview; past the third year's last day (156) no booked event comes.
        {"day 0", put(prev.payload + prev.size - 4, 0)},
        {"day 157", put(prev.payload + prev.size - 4, 157)},
        {"the int range's last day", put(prev.payload + prev.size - 4, 0x7FFFFFFFu)},
        {"a negative day", put(prev.payload + prev.size - 4, 0x80000000u)},
        {"an old file's day 157 in the game chunk",
         [&](std::string b) {
             // The older version is needed here: with the current one the game chunk's day would
             // be passed over and 157 would do no harm.
             PutU32At(b, 4, 20050515);
             PutU32At(b, sys.payload + 4 + 8192 + 40 + 4, 157);
             return b;
         }},
        {"a game chunk of the wrong size",
         [&](std::string b) {
             // The size field and the file both shrink by 4, so the chunk still ends exactly at
             // the end of the file and only its own fixed size, 8248 instead of 8252, is wrong.
             PutU32At(b, sys.head + 4, sys.size - 4);
             return b.substr(0, b.size() - 4);
         }},
        // The board's record, by the board's own rule.
        {"a board of two players for a party of four", withBoard(BoardRecord(2))},
        {"negative no-item turns", put(map.payload + 4 * (6 + 5 + 2), 0xFFFFFFFFu)},
        {"negative rest turns", put(map.payload + 4 * (6 + 3), 0x80000000u)},
        {"negative fixed-roll turns", put(map.payload + 4 * (6 + 15 + 4), 0xFFFFFFFEu)},
        // The party's slots and characters: values nothing can draw or play with.
        {"controller 5", put(slotAt(1) + 8, 5)},
        {"controller -1", put(slotAt(2) + 8, 0xFFFFFFFFu)},
        {"colour 4", put(slotAt(0) + 20, 4)},
        {"colour -1", put(slotAt(3) + 20, 0xFFFFFFFFu)},
        {"one character in two slots", put(slotAt(3) + 4, 2002)},
        // A slot's own cell (row at 12, column at 16), where the map events last put it.
        {"a slot's row off the board", put(slotAt(1) + 12, 120)},
        {"a slot's column at the int range's end", put(slotAt(2) + 16, 0x7FFFFFFFu)},
        {"a negative slot row", put(slotAt(0) + 12, 0xFFFFFFFFu)},
        {"kind 2", put(recordAt(1) + 4, 2)},
        {"kind -1", put(recordAt(0) + 4, 0xFFFFFFFFu)},
        {"hair 10", put(recordAt(1) + kLooks, 10)},
        {"hair 25", put(recordAt(0) + kLooks, 25)},
        {"look 1 of 5", put(recordAt(2) + kLooks + 4, 5)},
        {"look 2 of 8", put(recordAt(1) + kLooks + 8, 8)},
        {"look 3 of 5", put(recordAt(3) + kLooks + 12, 5)},
        {"look 4 of 7", put(recordAt(1) + kLooks + 16, 7)},
        {"a negative look", put(recordAt(2) + kLooks + 16, 0xFFFFFFFFu)},
        {"star sign 12", put(recordAt(1) + 8824, 12)},
        {"star sign -1", put(recordAt(3) + 8824, 0xFFFFFFFFu)},
        {"type 4", put(recordAt(1) + 8816, 4)},
        {"type -1", put(recordAt(0) + 8816, 0xFFFFFFFFu)},
        // What is worn must be an item of the outfit page that fits the kind.
        {"an outfit with no item record", put(recordAt(2) + 8812, 3100)},
        {"a gift worn", put(recordAt(0) + 8812, 2001)},
        {"outfit -1", put(recordAt(0) + 8812, 0xFFFFFFFFu)},
        {"a kind 0 outfit worn by kind 1", put(recordAt(1) + 8812, 3210)},
        {"a kind 1 outfit worn by kind 0", put(recordAt(3) + 8812, 3110)},
        // Appointments at 8736 in the record (13 places): 0 none, else partner 0-5 + 1.
        {"appointment 7", put(recordAt(1) + 8736, 7)},
        {"the int range's last appointment", put(recordAt(0) + 8736 + 4 * 12, 0x7FFFFFFFu)},
        {"appointment -1", put(recordAt(3) + 8736 + 4 * 4, 0xFFFFFFFFu)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.edit(good);
        // Catches an edit that writes the value already there, for instance after an offset has
        // moved; such a case would test nothing.
        ASSERT_NE(bytes, good);
        WriteFile("damaged.sav", bytes);
        const std::string before = WorldSnapshot(world);
        const size_t notes = world.GetNotes().size();
        // Clears what earlier loads left in the recorders, so the checks below speak of this load
        // alone.
        board.restores = 0;
        panel.players.clear();
        trace.clear();
        EXPECT_EQ(world.Load(dir / "damaged.sav"), 0);
        EXPECT_EQ(WorldSnapshot(world), before);
        // A restored board or a notified panel would mean the loader had begun to apply the file
        // before it had finished checking it.
        EXPECT_EQ(board.restores, 0);
        EXPECT_TRUE(panel.players.empty());
        EXPECT_EQ(world.GetNotes().size(), notes + 1); // a console line tells why
        EXPECT_EQ(trace, std::vector<std::string>{"load " + (dir / "damaged.sav") + " failed"});
    }
    EXPECT_EQ(world.Load(dir / "missing.sav"), 0);
    // A game saved before any roulette was played has no destination yet (-1): it loads.
    WriteFile("undecided.sav", put(sys.payload + 4 + 8192 + 48, 0xFFFFFFFFu)(good));
    // -1 is the one negative destination in these tests that loads; -2 and 18 are refused above.
    EXPECT_EQ(world.Load(dir / "undecided.sav"), 1);
    ASSERT_EQ(world.Load(dir / "Save0001.sav"), 1); // the good file still loads
}

TEST_F(Saves, FailedSaveKeepsTheOldFile)
{
    RecordTrace("save");
    const std::string path = dir / "Saves/Save0003.sav";
    ASSERT_EQ(world.GetSavePath(3), path);
    ASSERT_TRUE(world.SaveGameFile(path)); // the folder is made
    const std::string old = ReadFileBytes(path);
    // Makes the next save differ from the old file, so a replaced file would show in the
    // comparison.
    world.day = 60;

    // Every write runs into the file-size limit, as on a full disk: the old save stays whole and
    // the half-written file is gone.
    {
        // A save of about 43 KB runs far past 1000 bytes. The cap lives only in this block, since
        // the later save has to succeed.
        const FileSizeCap cap(1000);
        EXPECT_FALSE(world.SaveGameFile(path));
    }
    EXPECT_EQ(ReadFileBytes(path), old);
    // The names come in whatever order the folder gives them, which does not matter while one name
    // is expected.
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir / "Saves"))
            names.push_back(e.path().filename().string());
        return names;
    };
    EXPECT_EQ(listing(), std::vector<std::string>{"Save0003.sav"});
    // Stops the test before trace[0] and trace[1] would be read past the end.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[1], "save " + path + " failed");
    EXPECT_EQ(trace[0], "save " + path + " ok");

    EXPECT_TRUE(world.SaveGameFile(path));
    EXPECT_NE(ReadFileBytes(path), old);
    EXPECT_EQ(listing(), std::vector<std::string>{"Save0003.sav"});
}

// Whatever stands at the name the save was once written to first, a link or a pipe, is passed by:
// the save is written into a file of its own, lands in the slot at once, and the link's target
// and the pipe are as they were.
TEST_F(Saves, WhatStandsAtTheOldTemporaryNameIsLeftAlone)
{
    const std::string path = dir / "Saves/Save0002.sav";
    const std::string temporary = path + ".tmp";
    const std::string outside = dir / "outside.txt";
    const struct
    {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"a symbolic link", [&] { std::filesystem::create_symlink(outside, temporary); }},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
    };
    // No save has been made yet in this test, and neither a link nor a pipe can be made in a
    // folder that does not exist.
    std::filesystem::create_directories(dir / "Saves");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("outside.txt", "not a save");
        // With the slot empty, a regular file found there after the save must come from this
        // round.
        std::filesystem::remove(path);
        c.place();
        // symlink_status looks at the link itself and does not follow it, so a link replaced by a
        // plain file would be noticed.
        const auto before = std::filesystem::symlink_status(temporary).type();
        alarm(10); // a save that waits on the pipe ends the test program
        EXPECT_TRUE(world.SaveGameFile(path));
        // Cancels the alarm; left running, it could end the program during a later test.
        alarm(0);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
        EXPECT_EQ(world.CheckSaveFile(path), "");
        EXPECT_EQ(ReadFileBytes(outside), "not a save");
        EXPECT_EQ(std::filesystem::symlink_status(temporary).type(), before);
        // Frees the name for the next case. Removing a symbolic link leaves its target in place.
        std::filesystem::remove(temporary);
    }
}

TEST_F(Saves, TheLineOfARefusedSaveNamesTheFileAndTheField)
{
    std::string bytes = SaveBytes();
    const C_SaveChunk npcs = SaveChunks(bytes)[1];
    // Count 4, slot 0 with its record 8852, slot 1's own 24 bytes, then 40 to the first look: 8920
    // in the payload. The note calls that look 0.
    PutU32At(bytes, npcs.payload + 4 + 24 + 8828 + 24 + 40, 25); // slot 1's hair
    WriteFile("hair.sav", bytes);
    ASSERT_EQ(world.Load(dir / "hair.sav"), 0);
    EXPECT_EQ(world.GetNotes().back(),
              dir / "hair.sav" + ": damaged save (slot 1 (character 2002): look 0 25 not 0-9), not loaded");
}

// The counterpart of the damaged cases: values at the edge of what is allowed must load. The saver
// applies rules too, so the world is then saved and loaded once more to show that both sides agree
// on the limit.
TEST_F(Saves, EdgeValuesOfTheRecordsLoadAndSaveAgain)
{
    const std::string good = SaveBytes();
    const std::vector<C_SaveChunk> chunks = SaveChunks(good);
    const size_t npcs = chunks[1].payload, map = chunks[2].payload;
    const auto record = [&](size_t i) { return npcs + 4 + i * (24 + 8828) + 24; };
    const struct
    {
        const char* what;
        size_t at;
        int32_t value;
    } cases[] = {
        {"hair 9", record(0) + 40, 9},
        {"look 1 of 4", record(1) + 44, 4},
        {"look 2 of 7", record(2) + 48, 7},
        {"look 3 of 4", record(3) + 52, 4},
        {"look 4 of 6", record(1) + 56, 6},
        {"star sign 11", record(0) + 8824, 11},
        {"type 3", record(2) + 8816, 3},
        {"kind 1", record(2) + 4, 1}, // slot 2 wears nothing
        {"no outfit", record(1) + 8812, 0},
        {"kind 1 in kind 1's outfit", record(1) + 8812, 3110},
        {"kind 0 in kind 0's outfit", record(2) + 8812, 3210},
        {"day 1", chunks[0].payload + chunks[0].size - 4, 1},
        {"day 156, the third year's last", chunks[0].payload + chunks[0].size - 4, 156},
        {"controller 4", npcs + 4 + 8, 4},
        {"colour 3", npcs + 4 + 2 * (24 + 8828) + 20, 3},
        {"many rest turns", map + 4 * (6 + 9), 99},
        {"an appointment with partner 5", record(2) + 8736 + 4 * 12, 6},
        {"a slot on the grid's last cell", npcs + 4 + 3 * (24 + 8828) + 12, 119},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts again from the good bytes, so the edits do not add up.
        std::string bytes = good;
        PutU32At(bytes, c.at, static_cast<uint32_t>(c.value));
        WriteFile("edge.sav", bytes);
        ASSERT_EQ(world.Load(dir / "edge.sav"), 1);
        // The stand-in board gives the loaded record back, as the real one does.
        board.record = world.boardRecord;
        EXPECT_TRUE(world.SaveGameFile(dir / "next.sav"));
        EXPECT_EQ(world.Load(dir / "next.sav"), 1);
    }
}

TEST_F(Saves, ABoardThatDoesNotFitThePartyIsNotSaved)
{
    RecordTrace("save");
    const std::string path = dir / "Save0002.sav";
    ASSERT_TRUE(world.SaveGameFile(path));
    const std::string old = ReadFileBytes(path);
    world.day = 60;
    std::vector<int32_t> negative = BoardRecord(4);
    // Head 6, two players of 5 words, then field 3: word 19 is player 2's rest turns, as the
    // expected note says.
    negative[6 + 5 * 2 + 3] = -1;
    const struct
    {
        const char* what;
        std::vector<int32_t> record;
        const char* note;
    } cases[] = {
        {"three players for four", BoardRecord(3), "save refused: board of 3 players for a party of 4"},
        {"a negative counter", negative, "save refused: player 2's rest turns negative (-1)"},
        {"no players", {}, "save refused: board record shorter than its head"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board.record = c.record;
        trace.clear();
        EXPECT_FALSE(world.SaveGameFile(path));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files, some 43 KB of
        // binary each, when they differ.
        EXPECT_TRUE(ReadFileBytes(path) == old); // byte for byte
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        EXPECT_EQ(world.GetNotes().back(), c.note);
        EXPECT_EQ(trace, std::vector<std::string>{"save " + path + " failed"});
    }
}

// Sets bad values in a live world instead of in bytes. The save has to be turned down before the
// slot's file is touched, because a file written from such a world could not be loaded again.
TEST_F(Saves, SaveRefusesWhatTheLoaderWouldRefuse)
{
    const std::string path = dir / "Saves/Save0004.sav";
    ASSERT_TRUE(world.SaveGameFile(path));
    const std::string old = ReadFileBytes(path);
    using Edit = std::function<void(C_GameWorld&, FakeBoard&)>;
    const struct
    {
        const char* what;
        Edit edit;
        // The full text is compared, so a change of wording in the checks has to be made here as
        // well. Faults in a character's record name slot and character; a fault in the slot's own
        // fields names the slot alone.
        const char* note;
    } cases[] = {
        {"a kind 1 outfit worn by kind 0",
         [](C_GameWorld& w, FakeBoard&) { w.GetPartyMember(0)->outfit = 3110; },
         "save refused: slot 0 (character 2001): outfit 3110 does not fit kind 0"},
        {"an outfit with no item record",
         [](C_GameWorld& w, FakeBoard&) { w.GetPartyMember(3)->outfit = 3399; },
         "save refused: slot 3 (character 2004): outfit 3399 is no item of the outfit page"},
        {"day 0", [](C_GameWorld& w, FakeBoard&) { w.day = 0; }, "save refused: day 0 not 1-156"},
        {"day 157", [](C_GameWorld& w, FakeBoard&) { w.day = 157; }, "save refused: day 157 not 1-156"},
        {"the int range's last day", [](C_GameWorld& w, FakeBoard&) { w.day = INT32_MAX; },
         "save refused: day 2147483647 not 1-156"},
        {"a pawn on a cell no one walks", [](C_GameWorld&, FakeBoard& b) { b.record[6] = 70; },
         "save refused: player 0's cell (70, 40) not walkable"},
        {"controller 5", [](C_GameWorld& w, FakeBoard&) { w.party[2].controller = 5; },
         "save refused: slot 2: controller 5 not 0-4"},
        {"hair 10", [](C_GameWorld& w, FakeBoard&) { w.GetPartyMember(3)->looks[0] = 10; },
         "save refused: slot 3 (character 2004): look 0 10 not 0-9"},
        {"a slot without its character", [](C_GameWorld& w, FakeBoard&) { w.party[2].character = 9999; },
         "save refused: slot 2: unknown character 9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and board for each case keep one bad value from hiding the next, as the note
        // checked is the last one.
        C_GameWorld w;
        FillRecords(w);
        FillSaveWorld(w);
        FakeBoard b;
        b.record = BoardRecord(4);
        w.p_BoardLink = &b;
        w.p_MapLink = &townMap;
        // Runs after the links are set, so an edit can reach the board's record as well as the
        // world.
        c.edit(w, b);
        EXPECT_FALSE(w.SaveGameFile(path));
        EXPECT_TRUE(ReadFileBytes(path) == old); // byte for byte
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        // back() on an empty list is undefined, so the test stops here if no note was written.
        ASSERT_FALSE(w.GetNotes().empty());
        EXPECT_EQ(w.GetNotes().back(), c.note);
    }
}

// A world's own outfits, past the sample world's ids, from its item file: each character wears one
// of its kind, and the save of it loads (into another world of the same files) and saves again.
TEST(OutfitSaves, OutfitsOfTheItemRecordsAreWornSavedAndLoaded)
{
    TempDir dir;
    std::vector<qvtools::ItemDef> items;
    for (int id : {3105, 3250, 3399, 3400}) {
        qvtools::ItemDef outfit;
        outfit.id = id;
        outfit.name = "O" + std::to_string(id);
        outfit.page = 3;
        outfit.price = 500;
        // The bonus is the id's last digit: 9 for 3399, 5 for 3105 and 0 for 3250 and 3400.
        outfit.bonuses[1] = id % 10;
        items.push_back(outfit);
    }
    ASSERT_EQ(qvtools::WriteItemFile(dir / "item.dat", items), "");
    ASSERT_EQ(
        qvtools::WriteNpcFile(dir / "npc.dat", {{2001, "Ann"}, {2002, "Bo"}, {2003, "Cy"}, {2004, "Di"}}),
        "");
    C_GameWorld world;
    world.LoadWorld(dir.Path());
    // LoadWorld's result is not looked at; four members show that the character file was read.
    ASSERT_EQ(world.GetPartySize(), 4);
    // Must come before the outfits are tried on, since 3105 fits kind 1 only.
    world.GetPartyMember(1)->SetGender(1);
    const int worn[4] = {3399, 3105, 3250, 0}; // slot 1 is of kind 1, the others of kind 0
    for (int s = 0; s < 4; ++s) {
        // Wearing nothing, 0, is allowed for slot 3 and needs no item, so the loop then goes on
        // without adding or changing anything.
        ASSERT_EQ(world.CanWearOutfit(world.GetMemberKind(s), worn[s]), true) << s;
        if (worn[s] == 0) continue;
        world.GetPartyMember(s)->AddItem(world, worn[s]);
        world.ChangeOutfit(worn[s], s, 1);
    }
    world.GetPartyMember(3)->AddItem(world, 3400); // carried, not worn
    // No outfit of the other kind, and nothing but an outfit, is worn.
    EXPECT_FALSE(world.CanWearOutfit(0, 3105));
    EXPECT_FALSE(world.CanWearOutfit(1, 3250));
    // No record with id 3500 was written to the item file.
    EXPECT_FALSE(world.CanWearOutfit(0, 3500));
    const std::string path = dir / "Saves/Save0001.sav";
    ASSERT_TRUE(world.SaveGameFile(path));

    C_GameWorld loaded;
    // This world gets the same files but no SetGender call, so slot 1's kind has to come from the
    // save.
    loaded.LoadWorld(dir.Path());
    ASSERT_EQ(loaded.Load(path), 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(loaded.GetOutfit(s), worn[s]) << s;
        EXPECT_EQ(loaded.GetStat(1, s), world.GetStat(1, s)) << s;
    }
    // Page 3 of the item records is row 2 of the inventory. The carried 3400 must come back there,
    // while slot 3's worn outfit stays 0.
    EXPECT_EQ(loaded.GetPartyMember(3)->inventory[2][0], 3400);
    ASSERT_TRUE(loaded.SaveGameFile(dir / "again.sav"));
    EXPECT_EQ(loaded.Load(dir / "again.sav"), 1);
}
