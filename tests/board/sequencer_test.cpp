// The turn sequencer: the two opening scripts, each player's turn between fades, the day's
// advance after the last player, and a loaded game's resume.
#include "BoardFixture.h"

#include "board/BoardPawn.h"

#include "platform/Trace.h"

namespace {

class SequencerTest : public BoardTest
{
protected:
    SequencerTest()
    {
        world.p_ScenarioLink = &scenario;
        plat::SetTraceSink([this](const char* kind, const std::string& text) {
            if (std::string(kind) == "turn") turns.push_back(std::stoi(text));
        });
    }
    ~SequencerTest() override { plat::SetTraceSink(nullptr); }

    // Computer players, whose turns here end as they begin.
    C_BoardWorld& StartBoard(int players, int period)
    {
        world.party.resize(static_cast<size_t>(players));
        C_BoardWorld& board = *C_BoardWorld::GetInstance();
        board.CreatePlayers(players);
        for (int i = 0; i < players; ++i) board.GetPawn(i)->SetComputer(true);
        board.Start(period);
        return board;
    }
    // Frames until `done` holds, at most `limit`; the number of frames it took.
    template <class F> int RunUntil(C_BoardWorld& board, F done, int limit = 2000)
    {
        for (int n = 1; n <= limit; ++n) {
            Frame(board);
            if (done()) return n;
        }
        return -1;
    }
    // The flags raised, as the order in which their scripts were queued shows.
    bool Queued(uint32_t id) const
    {
        for (const C_Drama* d : world.runQueue)
            if (d->id == id) return true;
        return false;
    }

    FakeScenario scenario;
    std::vector<int> turns;
};

TEST_F(SequencerTest, OpeningOfYearTwoThenTheFirstTurn)
{
    AddWaitingScript(0, 5);
    AddWaitingScript(2, 3);
    world.day = 53;
    C_BoardWorld& board = StartBoard(2, world.day / 52 + 1);
    EXPECT_EQ(services.played, std::vector<std::string>{"1011.mp3"});

    Frame(board);
    EXPECT_TRUE(world.TestFlag(0));
    EXPECT_TRUE(Queued(0));
    EXPECT_FALSE(world.TestFlag(2));
    EXPECT_EQ(scenario.calls.back(), std::make_pair(1, 0));
    EXPECT_FALSE(board.IsShown());
    EXPECT_EQ(world.boardStarted, 0);
    // Script 0 holds the opening; the year's flag follows once it has ended.
    const int first = RunUntil(board, [&] { return world.TestFlag(2); });
    EXPECT_GE(first, 5);
    EXPECT_FALSE(world.TestFlag(1));
    EXPECT_FALSE(world.TestFlag(3));
    EXPECT_EQ(board.GetSequencerState(), C_BoardWorld::kOpening);
    RunUntil(board, [&] { return board.GetSequencerState() == C_BoardWorld::kTurns; });
    EXPECT_TRUE(board.IsShown());
    EXPECT_EQ(world.boardStarted, 1);
    // The fade in, then player 0's turn.
    EXPECT_TRUE(turns.empty());
    const int fade = RunUntil(board, [&] { return !turns.empty(); });
    EXPECT_GE(fade, 60);
    EXPECT_EQ(turns, std::vector<int>{0});
    EXPECT_EQ(world.currentSlot, 0);
    EXPECT_EQ(board.GetFollowedPlayer(), 0);
}

TEST_F(SequencerTest, DayAdvancesAfterTheLastPlayerBeforePlayerZeroAgain)
{
    AddScript(77);
    world.schedule = {{5, 0}, {6, 77}, {6, 78}};
    world.day = 6;
    C_BoardWorld& board = StartBoard(3, 1);
    RunUntil(board, [&] { return turns.size() == 3; });
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(world.day, 6);
    RunUntil(board, [&] { return board.GetSequencerState() == C_BoardWorld::kCycleEnd; });
    Frame(board);
    // The first event of the old day, and a switch to the scripts.
    EXPECT_EQ(world.day, 7);
    EXPECT_TRUE(world.TestFlag(77));
    EXPECT_FALSE(world.TestFlag(78));
    EXPECT_EQ(scenario.calls.back(), std::make_pair(1, 0));
    RunUntil(board, [&] { return turns.size() == 4; });
    EXPECT_EQ(turns.back(), 0);
    EXPECT_EQ(world.day, 7);
}

TEST_F(SequencerTest, AScriptOfTheCycleEndHoldsTheNextCycle)
{
    AddWaitingScript(90, 30);
    world.schedule = {{1, 90}};
    C_BoardWorld& board = StartBoard(2, 1);
    RunUntil(board, [&] { return board.GetSequencerState() == C_BoardWorld::kCycleEnd; });
    const int held = RunUntil(board, [&] { return board.GetSequencerState() == C_BoardWorld::kTurns; });
    EXPECT_GE(held, 30);
    EXPECT_TRUE(world.IsDramaQueueEmpty());
}

TEST_F(SequencerTest, BoardMusicComesBackAtTheEndOfATurn)
{
    C_BoardWorld& board = StartBoard(2, 1);
    RunUntil(board, [&] { return turns.size() == 1; });
    // An event's music took the board music's place.
    services.playing["1011.mp3"] = false;
    const size_t before = services.played.size();
    RunUntil(board, [&] { return board.GetTurnStep() == 2; });
    ASSERT_EQ(services.played.size(), before + 1);
    EXPECT_EQ(services.played.back(), "1011.mp3");
}

TEST_F(SequencerTest, TurnCountersCountDownAtTheEndOfEachTurn)
{
    C_BoardWorld& board = StartBoard(2, 1);
    board.GetPawn(1)->SetRestTurns(2);
    RunUntil(board, [&] { return turns.size() == 2; });
    // During its own turn a rest turn given to a pawn counts one more.
    board.SetPlayerRestTurns(1, 2);
    EXPECT_EQ(board.GetPlayerRestTurns(1), 3);
    board.SetPlayerRestTurns(0, 2);
    EXPECT_EQ(board.GetPlayerRestTurns(0), 2);
    RunUntil(board, [&] { return board.GetTurnStep() == 2; });
    EXPECT_EQ(board.GetPlayerRestTurns(1), 2);
}

// Between two turns the board has passed to the next player, who becomes the current member only
// as that turn begins, a frame later: a save of that frame names the next player as the current
// slot, as the running game is about to, and loads (a loaded game starts that player's turn at once).
TEST_F(SequencerTest, ASaveBetweenTwoTurnsNamesTheNextPlayerAndLoads)
{
    C_BoardWorld& board = StartBoard(3, 1);
    ASSERT_GT(RunUntil(board, [&] { return turns.size() == 1; }), 0);
    ASSERT_GT(RunUntil(board, [&] { return board.GetCurrentPlayer() == 1; }), 0);
    ASSERT_EQ(world.currentSlot, 0); // the moment: the board's player is not yet the current member
    const std::string path = dir / "between.sav";
    ASSERT_TRUE(world.SaveGameFile(path)) << (world.GetNotes().empty() ? "" : world.GetNotes().back());
    EXPECT_EQ(world.currentSlot, 0); // saving changes nothing in the running game
    EXPECT_EQ(world.Load(path), 1);
    EXPECT_EQ(world.currentSlot, 1);
    EXPECT_EQ(board.GetCurrentPlayer(), 1u);
}

TEST_F(SequencerTest, ALoadedGameResumesTheSavedPlayersTurn)
{
    world.party.resize(3);
    for (C_PartySlot& slot : world.party) slot.controller = 1;
    world.currentSlot = 2;
    WriteMap(GrassWithRoad({{62, 27}}));
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    board.RestoreFromSave({21, 3, 2, 0, 0, 12, 62, 27, 0, 0, 0, 62, 27, 0, 0, 0, 62, 27, 0, 0, 0});
    ASSERT_TRUE(board.IsActive());
    Frame(board);
    EXPECT_EQ(turns, std::vector<int>{2});
    EXPECT_FALSE(world.TestFlag(0)); // no opening
    RunUntil(board, [&] { return turns.size() == 2; });
    EXPECT_EQ(turns.back(), 0);
    EXPECT_EQ(world.day, 2);
}

} // namespace
