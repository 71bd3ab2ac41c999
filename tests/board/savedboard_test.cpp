// Saves and the real board: the loader takes exactly the board records the board takes (on the
// town map the game reads for the loader), a refused save leaves the running game (party and pawns)
// as it was, and a board that does not fit the party is not saved.
#include "BoardFixture.h"
#include "world/SaveFixture.h"

#include "board/WalkableCells.h"
#include "world/BoardRecord.h"

#include <fstream>
#include <memory>

namespace {

class SavedBoardTest : public BoardTest
{
protected:
    SavedBoardTest()
    {
        for (int i = 0; i < 4; ++i) world.party[static_cast<size_t>(i)].colour = i;
        world.party[3].controller = 2;
        // The saved pawns stand on the road; the loader judges them on the map file, as the game's
        // loader does.
        WriteMap(GrassWithRoad({{62, 27}, {60, 40}}));
        map = std::make_unique<C_WalkableCells>(dir.Path());
        world.p_MapLink = map.get();
    }
    C_BoardWorld& Board() { return *C_BoardWorld::GetInstance(); }
    // A four-player game on the board.
    void StartFourPlayers()
    {
        C_BoardWorld& board = Board();
        board.CreatePlayers(4);
        for (int i = 0; i < 4; ++i) board.SetupPlayerFromParty(i, 9);
        board.Start(1);
    }
    // The save of this world's first two players with `record` as the board's part, written while
    // no board exists.
    std::string TwoPlayerSave(const std::vector<int32_t>& record)
    {
        const std::vector<C_PartySlot> four = world.party;
        const std::vector<int32_t> loaded = world.boardRecord;
        const int32_t current = world.currentSlot;
        C_BoardLink* link = world.p_BoardLink;
        world.party.resize(2);
        world.p_BoardLink = nullptr;
        world.currentSlot = kTwoPlayersCurrent;
        world.boardRecord = {16, 2, kTwoPlayersCurrent, 46, 31, 12, 60, 40, 0, 0, 0, 62, 27, 0, 0, 0};
        const std::string path = dir / "two.sav";
        EXPECT_TRUE(world.SaveGameFile(path));
        world.party = four;
        world.p_BoardLink = link;
        world.boardRecord = loaded;
        world.currentSlot = current;
        std::string bytes = ReadFileBytes(path);
        const C_SaveChunk map = SaveChunks(bytes)[2];
        std::string chunk;
        AppendU32(chunk, map.tag);
        AppendU32(chunk, static_cast<uint32_t>(4 * record.size()));
        AppendI32s(chunk, record.data(), record.size());
        bytes = bytes.substr(0, map.head) + chunk + bytes.substr(map.payload + map.size);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    // The current slot of the two-player saves.
    static constexpr int32_t kTwoPlayersCurrent = 1;
    std::unique_ptr<C_WalkableCells> map;
};

TEST_F(SavedBoardTest, TheLoaderTakesExactlyTheRecordsTheBoardTakes)
{
    StartFourPlayers();
    const std::string four = dir / "four.sav";
    ASSERT_TRUE(world.SaveGameFile(four));

    const std::vector<int32_t> good{16, 2, 1, 46, 31, 12, 62, 27, 0, 0, 0, 60, 40, 3, 2, 1};
    const auto with = [&](size_t at, int32_t v) {
        auto r = good;
        r[at] = v;
        return r;
    };
    std::vector<int32_t> fourPlayers{26, 4, 0, 46, 31, 12};
    for (int p = 0; p < 4; ++p) fourPlayers.insert(fourPlayers.end(), {62, 27, 0, 0, 0});
    const struct
    {
        const char* what;
        std::vector<int32_t> record;
    } cases[] = {
        {"a sound record", good},
        {"negative no-item turns", with(8, -1)},
        {"negative rest turns", with(9, -2)},
        {"negative fixed-roll turns", with(15, -1)},
        {"four players for a party of two", fourPlayers},
        {"the current player past the players", with(2, 2)},
        {"a pawn off the board", with(11, 120)},
        {"a word count that is not 5n + 6", with(0, 15)},
        {"a player short", std::vector<int32_t>(good.begin(), good.end() - 5)},
        // The board would resume player 0's turn with the world's current member in slot 1.
        {"the current player is not the current slot", with(2, 0)},
        // A human's turn there would roll and find no way to go, and take no input again.
        {"a pawn on a cell no one walks", with(11, 41)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(world.Load(four), 1);
        C_BoardWorld& board = Board();
        ASSERT_EQ(board.GetPlayerCount(), 4);
        const std::string before = WorldSnapshot(world);
        const std::vector<int32_t> boardBefore = board.BuildSaveRecord();

        const std::string path = TwoPlayerSave(c.record);
        // The board's own rule on its own cells.
        const bool boardTakesIt = CheckBoardRecord(c.record, 2, kTwoPlayersCurrent, &board).empty();
        EXPECT_EQ(boardTakesIt, c.record == good); // every case but the first is damaged
        const size_t notes = world.GetNotes().size();
        ASSERT_EQ(world.Load(path), boardTakesIt ? 1 : 0);
        if (!boardTakesIt) {
            EXPECT_TRUE(WorldSnapshot(world) == before);
            EXPECT_EQ(board.GetPlayerCount(), 4);
            EXPECT_EQ(board.BuildSaveRecord(), boardBefore);
            EXPECT_EQ(world.GetNotes().size(), notes + 1); // one console line says why
            continue;
        }
        // Taken: two pawns for a party of two, and the next save loads again.
        EXPECT_EQ(world.GetPartySize(), 2);
        EXPECT_EQ(board.GetPlayerCount(), 2);
        EXPECT_EQ(board.BuildSaveRecord(), c.record);
        const std::string next = dir / "next.sav";
        ASSERT_TRUE(world.SaveGameFile(next));
        EXPECT_EQ(world.Load(next), 1);
        EXPECT_EQ(board.BuildSaveRecord(), c.record);
    }
}

TEST_F(SavedBoardTest, ABoardThatDoesNotFitThePartyIsNotSaved)
{
    StartFourPlayers();
    const std::string path = dir / "Saves/Save0001.sav";
    ASSERT_TRUE(world.SaveGameFile(path));
    const std::string old = ReadFileBytes(path);
    // Four pawns against a party of two.
    world.party.resize(2);
    EXPECT_FALSE(world.SaveGameFile(path));
    EXPECT_TRUE(ReadFileBytes(path) == old); // byte for byte
    EXPECT_EQ(world.GetNotes().back(), "save refused: board of 4 players for a party of 2");
}

} // namespace
