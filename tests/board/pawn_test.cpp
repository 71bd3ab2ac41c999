// The pawn: placing, walking cell by cell at the walk speed, sliding apart on a shared cell, the
// step history and its undo, and the turn counters.
#include "PawnFixture.h"

namespace {

// Frames of 0.02 s (above the 1/60-s tick) until the figure stands again.
int WalkTicks(C_BoardPawn& pawn, FakeUiBackend& ui)
{
    int ticks = 0;
    while (pawn.IsWalking() && ticks < 100) {
        ui.gameSeconds += 0.02;
        pawn.Update();
        ++ticks;
    }
    return ticks;
}

TEST_F(BoardTest, PlacingPutsTheFigureOnTheCellsDrawingPoint)
{
    C_BoardPawn pawn;
    pawn.PlaceOnCell(62, 27);
    EXPECT_EQ(pawn.GetPixelPosition().x, 2686);
    EXPECT_EQ(pawn.GetPixelPosition().y, 1472);
    pawn.PlaceOnCell(63, 27);
    EXPECT_EQ(pawn.GetPixelPosition().x, 2736);
    EXPECT_EQ(pawn.GetPixelPosition().y, 1497);
    EXPECT_EQ(pawn.GetCellIndex(), 63 * 60 + 27);
}

TEST_F(BoardTest, AWalkStepEndsOnTheNeighbourAfterItsTicks)
{
    struct Case
    {
        double row, column;
        uint32_t d;
        float factor;
        double endRow, endColumn;
        int ticks;
    } cases[] = {
        {62, 27, 0, 1.0f, 63, 27, 13},
        {63, 27, 0, 1.0f, 64, 28, 13},
        {62, 27, 1, 1.0f, 63, 26, 13},
        {63, 27, 2, 1.0f, 62, 28, 13},
        {62, 27, 3, 1.0f, 61, 26, 13},
        {62, 27, 0, 0.6f, 63, 27, 21},
        {62, 27, 0, 1.5f, 63, 27, 9},
        // A factor that is not positive walks at the normal pace instead of never arriving.
        {62, 27, 0, 0.0f, 63, 27, 13},
        // A step over the map's edge ends on the cell it began on.
        {0, 10, 2, 1.0f, 0, 10, 13},
        {119, 59, 0, 1.0f, 119, 59, 13},
    };
    for (const Case& c : cases) {
        world.walkFactor = c.factor;
        C_BoardPawn pawn;
        pawn.PlaceOnCell(c.row, c.column);
        pawn.StartWalk(c.d, 1);
        EXPECT_EQ(pawn.GetAnimationState(), 4 + c.d);
        EXPECT_EQ(WalkTicks(pawn, ui), c.ticks)
            << c.row << "," << c.column << " d" << c.d << " f" << c.factor;
        EXPECT_EQ(pawn.GetCell().x, c.endRow);
        EXPECT_EQ(pawn.GetCell().y, c.endColumn);
        EXPECT_EQ(pawn.GetAnimationState(), c.d); // standing, facing the way it walked
        const board::MapPoint box = C_BoardPawn::CellToPixel(c.endRow, c.endColumn);
        EXPECT_EQ(pawn.GetPixelPosition().x, box.x - 14);
        EXPECT_EQ(pawn.GetPixelPosition().y, box.y - 78);
    }
}

TEST_F(BoardTest, StartWalkIgnoresBadStepsAndAFigureWalkingOnItsOwn)
{
    C_BoardPawn pawn;
    pawn.PlaceOnCell(62, 27);
    pawn.StartWalk(4, 1);
    pawn.StartWalk(0, 0);
    EXPECT_FALSE(pawn.IsWalking());
    pawn.StartWalk(1, 1);
    pawn.StartWalk(2, 1);
    EXPECT_EQ(pawn.GetAnimationState(), 5u);
    // A walk step stands still while the game clock does.
    const double x = pawn.GetPixelPosition().x;
    pawn.Update();
    EXPECT_EQ(pawn.GetPixelPosition().x, x);
}

TEST_F(BoardTest, PawnsOnOneCellSlideToTheirSlotsAndWalkWithoutOffset)
{
    world.party.resize(3);
    C_BoardWorld& board = *C_BoardWorld::GetInstance();
    board.CreatePlayers(3);
    board.RegroupPawns();
    const double ends[3][2] = {{-30, 0}, {30, 0}, {0, -15}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board.GetPawn(i)->GetStackSlot(), static_cast<uint32_t>(i + 1));
    for (int frame = 1; frame <= 40; ++frame) {
        ui.gameSeconds += 0.02;
        for (int i = 0; i < 3; ++i) board.GetPawn(i)->Update();
        if (frame == 10) {
            EXPECT_EQ(board.GetPawn(0)->GetStackOffset().x, -10);
            EXPECT_EQ(board.GetPawn(2)->GetStackOffset().y, -10);
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board.GetPawn(i)->GetStackOffset().x, ends[i][0]);
        EXPECT_EQ(board.GetPawn(i)->GetStackOffset().y, ends[i][1]);
    }
    // Drawn at its offset while standing, without it while walking.
    C_BoardPawn& pawn = *board.GetPawn(0);
    pawn.LoadBodySprite(1);
    ui.draws.clear();
    pawn.Draw({0, 0});
    EXPECT_EQ(ui.draws.back(), "template SD_001.txt 0 2656,1472 1x1 FFFFFFFF");
    pawn.StartWalk(0, 1);
    ui.draws.clear();
    pawn.Draw({0, 0});
    EXPECT_EQ(ui.draws.back(), "template SD_001.txt 4 2686,1472 1x1 FFFFFFFF");
    // A slot of 0 puts the figure back in the middle.
    pawn.SetStackSlot(0);
    EXPECT_EQ(pawn.GetStackOffset().x, 0);
}

class StepHistoryTest : public PawnTest
{
protected:
    // A road down-right through the start cell (62, 27) and on, and a road up-right from (64, 28).
    void SetUp() override
    {
        auto cells = GrassCells();
        LayRoad(cells, 60, 26, 0, 8);
        LayRoad(cells, 64, 28, 2, 3);
        WriteMap(cells);
        world.party.resize(1);
        board = C_BoardWorld::GetInstance();
        board->LoadMap();
        board->CreatePlayers(1);
        pawn = board->GetPawn(0);
    }
    // Commits a step in direction d and walks it (one cell).
    void Step(uint32_t d)
    {
        pawn->RecordStep();
        pawn->StartWalk(d, 1);
        WalkTicks(*pawn, ui);
    }
    C_BoardWorld* board = nullptr;
    C_BoardPawn* pawn = nullptr;
};

TEST_F(StepHistoryTest, UndoJumpsBackWithTheFacingAndWalkedCountOfTheStep)
{
    pawn->SetSteps(3, 0);
    Step(0);
    pawn->SetSteps(3, 1);
    Step(0);
    pawn->SetSteps(3, 2);
    ASSERT_EQ(pawn->GetCell().x, 64);
    ui.sounds.clear();
    // Back one: on (63, 27), facing down-right, walked 1, the way back (3) shown as the back arrow.
    pawn->UndoStep();
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"8002.wav"});
    EXPECT_EQ(pawn->GetCell().x, 63);
    EXPECT_EQ(pawn->GetCell().y, 27);
    EXPECT_EQ(pawn->GetWalked(), 1u);
    EXPECT_EQ(pawn->GetAnimationState(), 0u);
    EXPECT_TRUE(pawn->IsChoosingDirection());
    EXPECT_EQ(board->GetArrowAnimation(3), 2u);
    EXPECT_EQ(board->GetArrowAnimation(0), 0u);
    EXPECT_TRUE(board->IsArrowShown(0));
    EXPECT_FALSE(board->IsArrowShown(1));
    // Back to the start: walked 0 and no back arrow.
    pawn->UndoStep();
    EXPECT_EQ(pawn->GetCell().x, 62);
    EXPECT_EQ(pawn->GetWalked(), 0u);
    EXPECT_EQ(board->GetArrowAnimation(3), 0u);
    EXPECT_TRUE(board->IsArrowShown(3));
    // Nothing left to take back: nothing happens.
    ui.sounds.clear();
    pawn->UndoStep();
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_EQ(pawn->GetCell().x, 62);
}

TEST_F(BoardTest, RestTurnsAndTheCountdown)
{
    C_BoardPawn pawn;
    pawn.SetRestTurns(2); // no board: not this pawn's turn
    EXPECT_EQ(pawn.GetRestTurns(), 2u);
    pawn.SetNoItemTurns(1);
    pawn.SetFixedRollTurns(1, 3);
    pawn.CountDownTurnCounters();
    pawn.CountDownTurnCounters();
    EXPECT_EQ(pawn.GetRestTurns(), 0u);
    EXPECT_EQ(pawn.GetNoItemTurns(), 0u);
    EXPECT_EQ(pawn.GetFixedRollTurns(), 1u);
    EXPECT_EQ(pawn.GetFixedRollValue(), 1u);
}

TEST_F(PawnTest, RestTurnsGivenDuringTheOwnTurnOutlastItsEnd)
{
    C_BoardWorld& board = RunningBoard(2);
    ASSERT_EQ(board.GetSequencerState(), C_BoardWorld::kTurns);
    board.GetPawn(0)->SetRestTurns(2);
    board.GetPawn(1)->SetRestTurns(2);
    EXPECT_EQ(board.GetPawn(0)->GetRestTurns(), 3u);
    EXPECT_EQ(board.GetPawn(1)->GetRestTurns(), 2u);
    board.GetPawn(0)->CountDownTurnCounters();
    EXPECT_EQ(board.GetPawn(0)->GetRestTurns(), 2u);
    // The turn's own one more stops at the end of the int range, where the world reads them.
    board.SetPlayerRestTurns(0, INT32_MAX);
    EXPECT_EQ(board.GetPawn(0)->GetRestTurns(), uint32_t{INT32_MAX});
    EXPECT_EQ(board.GetPlayerRestTurns(0), INT32_MAX);
}

} // namespace
