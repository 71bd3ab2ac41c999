// The human turn from the roll to the landing: the rest message, the card lock, the roll asked for
// on the panel, walking with the keypad and the mouse along corridors, taking steps back, the
// confirmation, the shared-cell question and the landing cell's map event.
#include "PawnFixture.h"

#include "Ui/ScenarioDig.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"

namespace {

constexpr int kLanding = 65 * 60 + 28;

class HumanTurnTest : public PawnTest
{
protected:
    // A road down-right from (60, 26) through the start cell (62, 27) to (67, 29), all stops of
    // type 1 unless a test changes them; a map event on (65, 28).
    void SetUp() override
    {
        cells = GrassCells();
        LayRoad(cells, 60, 26, 0, 8);
        AddTexts({63, 64, 65, 72, 200});
        auto event = std::make_unique<C_MapEvent>();
        event->cell = kLanding;
        event->row = 65;
        event->column = 28;
        world.AddMapEvent(std::move(event));
    }

    C_BoardWorld& Start(int players = 1)
    {
        WriteMap(cells);
        C_BoardWorld& board = RunningBoard(players);
        pawn = board.GetPawn(0);
        return board;
    }

    // Asks for a roll of `total` and waits until the player may walk.
    void Roll(C_BoardWorld& board, uint32_t total)
    {
        ASSERT_TRUE(FramesUntil(board, [&] { return pawn->GetHumanPhase() == 1; }));
        Frame(board); // the phase's entry
        pawn->SetFixedRoll(total);
        panel.rollRequest = true;
        Frame(board);
        EXPECT_EQ(pawn->GetHumanPhase(), 2u);
        EXPECT_FALSE(panel.rollRequest);
        ASSERT_TRUE(FramesUntil(board, [&] { return pawn->GetHumanPhase() == 3; }));
        EXPECT_EQ(pawn->GetRolled(), total);
        EXPECT_TRUE(pawn->IsChoosingDirection());
    }

    // Chooses direction d with its keypad key and waits until the figure stands.
    void Walk(C_BoardWorld& board, int key)
    {
        KeyFrame(board, key, kInputPressed);
        EXPECT_TRUE(pawn->IsWalking());
        ASSERT_TRUE(FramesUntil(board, [&] { return !pawn->IsWalking(); }));
        Frame(board);
    }

    bool Asking() { return C_YesNoBoard::GetInstance()->IsVisible(); }

    std::vector<qvtools::MapCell> cells;
    C_BoardPawn* pawn = nullptr;
};

TEST_F(HumanTurnTest, RollWalkTakeBackAndConfirmToTheMapEvent)
{
    C_BoardWorld& board = Start();
    Roll(board, 3);
    // No back arrow at the start of the move.
    EXPECT_TRUE(board.IsArrowShown(0));
    EXPECT_TRUE(board.IsArrowShown(3));
    EXPECT_EQ(board.GetArrowAnimation(3), 0u);
    // A closed direction's key does nothing.
    KeyFrame(board, kKeypad1, kInputPressed);
    EXPECT_FALSE(pawn->IsWalking());

    // One key walks the corridor's three cells and stops: end the move here?
    Walk(board, kKeypad3);
    EXPECT_EQ(pawn->GetCellIndex(), kLanding);
    EXPECT_EQ(pawn->GetRemainingSteps(), 0u);
    EXPECT_TRUE(Asking());
    EXPECT_TRUE(Shows(board, "T200")); // on a cell of value 0 the question alone, not twice
    // Escape acts on release: back on the start cell, walked 0, no back arrow.
    KeyFrame(board, kKeyEscape, kInputPressed);
    EXPECT_TRUE(Asking());
    KeyFrame(board, kKeyEscape, kInputReleased);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(pawn->GetCellIndex(), 62 * 60 + 27);
    EXPECT_EQ(pawn->GetWalked(), 0u);
    EXPECT_EQ(board.GetArrowAnimation(3), 0u);
    EXPECT_EQ(pawn->GetHumanPhase(), 3u);

    // Again, with the mouse on the down-right arrow's box this time.
    board.Draw(); // the arrows' screen point
    const board::MapPoint o = pawn->GetArrowOrigin();
    ui.mouseX = static_cast<int>(o.x + 100);
    ui.mouseY = static_cast<int>(o.y + 50);
    Frame(board);
    EXPECT_EQ(board.GetArrowAnimation(0), 1u); // under the mouse
    EXPECT_FALSE(pawn->IsWalking());
    ui.buttons[0] = kInputReleased;
    Frame(board);
    ASSERT_TRUE(FramesUntil(board, [&] { return !pawn->IsWalking(); }));
    Frame(board);
    ASSERT_TRUE(Asking());
    // Space acts on release too; then the landing cell's event runs for the player.
    KeyFrame(board, kKeySpace, kInputPressed);
    EXPECT_EQ(pawn->GetHumanPhase(), 3u);
    KeyFrame(board, kKeySpace, kInputReleased);
    EXPECT_EQ(pawn->GetHumanPhase(), 4u);
    EXPECT_FALSE(pawn->IsStepCounterShown());
    Frame(board);
    EXPECT_EQ(world.party[0].row, 65);
    EXPECT_EQ(world.party[0].column, 28);
    EXPECT_EQ(pawn->GetRecordedSteps(), 0u);
    // The message the landing composed is shown; the turn ends when it closes.
    EXPECT_TRUE(FramesUntil(
        board, [&] { return pawn->IsTurnDone(); }, 2000, 0.1));
}

TEST_F(HumanTurnTest, TypeZeroCellsAreCrossedAndAForkStopsTheWalk)
{
    SetCellType(cells, 63, 27, 0);
    SetCellType(cells, 64, 28, 0);
    {
        C_BoardWorld& board = Start();
        Roll(board, 1);
        Walk(board, kKeypad3);
        EXPECT_EQ(pawn->GetCellIndex(), kLanding);
        EXPECT_EQ(pawn->GetWalked(), 1u);
        EXPECT_TRUE(Asking());
    }
    delete C_BoardWorld::PeekInstance();
    C_YesNoBoard::GetInstance()->Show(false);

    // A road up-right from (64, 28): a fork there. The walk stops on it; the player goes on.
    cells = GrassCells();
    LayRoad(cells, 60, 26, 0, 8);
    LayRoad(cells, 64, 28, 2, 3);
    C_BoardWorld& board = Start();
    Roll(board, 5);
    Walk(board, kKeypad3);
    EXPECT_EQ(pawn->GetCellIndex(), 64 * 60 + 28);
    EXPECT_EQ(pawn->GetWalked(), 2u);
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(pawn->IsChoosingDirection());
    EXPECT_EQ(board.GetArrowAnimation(3), 2u); // the way back
    // Up-right: the branch's two cells, then its dead end stops the walk with one step left.
    Walk(board, kKeypad9);
    EXPECT_EQ(pawn->GetCellIndex(), 62 * 60 + 29);
    EXPECT_EQ(pawn->GetWalked(), 4u);
    // The back arrow takes the whole branch back.
    KeyFrame(board, kKeypad1, kInputPressed);
    EXPECT_EQ(pawn->GetCellIndex(), 64 * 60 + 28);
    EXPECT_EQ(pawn->GetWalked(), 2u);
}

// A corridor that runs into the map's right edge, with steps to spare: the walk goes on past the
// corridor's cells only as far as the grid goes. Beyond (15, 59) lies no cell; a neighbour taken
// as a plain index would be (17, 0), which is laid walkable here as a trap.
TEST_F(HumanTurnTest, ACorridorIntoTheMapsEdgeEndsTheWalkOnItsLastCell)
{
    LayRoad(cells, 10, 57, 0, 6); // (10, 57), (11, 57), (12, 58), (13, 58), (14, 59), (15, 59)
    LayRoad(cells, 17, 0, 0, 3);
    C_BoardWorld& board = Start();
    pawn->PlaceOnCell(10, 57);
    Roll(board, 9);
    Walk(board, kKeypad3);
    EXPECT_EQ(pawn->GetCellIndex(), 15 * 60 + 59);
    EXPECT_EQ(pawn->GetWalked(), 5u);
    EXPECT_FALSE(Asking());
    // Only the way back is open; a key for a direction off the map does nothing.
    ASSERT_TRUE(pawn->IsChoosingDirection());
    for (int d = 0; d < 3; ++d) EXPECT_FALSE(board.IsArrowShown(d)) << d;
    EXPECT_TRUE(board.IsArrowShown(3));
    EXPECT_EQ(board.GetArrowAnimation(3), 2u);
    for (int key : {kKeypad3, kKeypad9}) {
        KeyFrame(board, key, kInputPressed);
        EXPECT_FALSE(pawn->IsWalking()) << key;
    }
    // A figure sent off the map by force is put back on the cell it left.
    pawn->StartWalk(0, 1);
    ASSERT_TRUE(FramesUntil(board, [&] { return !pawn->IsWalking(); }));
    EXPECT_EQ(pawn->GetCellIndex(), 15 * 60 + 59);
    // The back arrow takes the move back to its start.
    Frame(board);
    KeyFrame(board, kKeypad7, kInputPressed);
    EXPECT_EQ(pawn->GetCellIndex(), 10 * 60 + 57);
    EXPECT_EQ(pawn->GetWalked(), 0u);
}

TEST_F(HumanTurnTest, ASharedStopAsksWhetherToMeet)
{
    struct Case
    {
        int type;
        int answer; // the key released: Space (yes) or Escape (no); 0 when nothing is asked
    } cases[] = {{1, kKeySpace}, {2, kKeyEscape}, {3, 0}};
    for (const Case& c : cases) {
        SetCellType(cells, 65, 28, c.type);
        world.party[0].row = world.party[0].column = 0;
        world.pickSlots[0] = -1;
        C_BoardWorld& board = Start(2);
        board.GetPawn(1)->PlaceOnCell(65, 28);
        Roll(board, 3);
        Walk(board, kKeypad3);
        KeyFrame(board, kKeySpace, kInputReleased);
        Frame(board);
        EXPECT_EQ(Asking(), c.answer != 0) << c.type;
        if (c.answer) {
            EXPECT_TRUE(Shows(board, "T72"));
            EXPECT_EQ(world.party[0].row, 0); // no event while asking
            KeyFrame(board, c.answer, kInputReleased);
            EXPECT_FALSE(Asking());
        }
        if (c.answer == kKeySpace) {
            EXPECT_EQ(world.pickSlots[0], 1);
            EXPECT_EQ(world.pickSlots[1], -1);
            EXPECT_EQ(world.pickSlots[2], -1);
            EXPECT_EQ(world.party[0].row, 0);
        } else {
            EXPECT_EQ(world.party[0].row, 65) << c.type;
        }
        // Both pawns slide apart on the shared cell.
        EXPECT_NE(board.GetPawn(0)->GetStackSlot(), 0u);
        delete C_BoardWorld::PeekInstance();
        C_YesNoBoard::GetInstance()->Show(false);
    }
}

TEST_F(HumanTurnTest, RestTurnsShowTheirMessageAndSkipTheTurn)
{
    C_BoardWorld& board = Start();
    pawn->RestoreRestTurns(2);
    Frame(board);
    EXPECT_TRUE(Shows(board, "T65"));
    EXPECT_EQ(panel.slides.back(), false);
    EXPECT_TRUE(FramesUntil(
        board, [&] { return pawn->IsTurnDone(); }, 300, 0.1));
    EXPECT_EQ(pawn->GetRestTurns(), 1u);
    // The next turn: one rest turn left.
    ASSERT_TRUE(FramesUntil(
        board, [&] { return pawn->GetHumanPhase() == 0; }, 2000, 0.05));
    Frame(board);
    EXPECT_TRUE(Shows(board, "T64"));
}

TEST_F(HumanTurnTest, NoItemTurnsLockTheCardsAndACardOnDisplayHoldsTheRoll)
{
    C_BoardWorld& board = Start();
    pawn->SetNoItemTurns(1);
    ASSERT_TRUE(FramesUntil(board, [&] { return pawn->GetHumanPhase() == 1; }));
    Frame(board);
    EXPECT_EQ(panel.actions, std::vector<int>{1});

    // Card 1004 on display for 2 s: the roll waits for it, then gives 4.
    EXPECT_TRUE(board.UseItemCard(1004, 0, -1, 0));
    panel.rollRequest = true;
    for (int i = 0; i < 60; ++i) Frame(board);
    EXPECT_EQ(pawn->GetHumanPhase(), 1u);
    EXPECT_TRUE(panel.rollRequest);
    ASSERT_TRUE(FramesUntil(board, [&] { return pawn->GetHumanPhase() == 2; }));
    Frame(board);
    EXPECT_EQ(pawn->GetRolled(), 4u);
    EXPECT_EQ(pawn->GetFixedRoll(), 0u);
}

} // namespace
