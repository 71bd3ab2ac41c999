// The camera: following the current player, the right click that detaches the view while a human
// chooses, and edge scrolling by the bands and slides for a table of mouse positions.
#include "BoardFixture.h"

#include "board/BoardCamera.h"
#include "board/BoardParts.h"
#include "board/BoardPawn.h"

namespace {

// The test's map: everything left of x = 1000 or above y = 1000 is off the town.
bool OnTestMap(double x, double y)
{
    return x >= 1000 && y >= 1000;
}

TEST(EdgeScrollTest, BandsCornersAndSlides)
{
    struct Case
    {
        int mx, my;
        double vx, vy;  // the view before
        uint32_t shape; // the cursor shape after
        double ex, ey;  // the view after
    } cases[] = {
        // Top band: both points on the map, then only the left one (slide 4 fails: its points
        // are off), then only the right one (slide 3 up-right).
        {400, 5, 2000, 2000, 2, 2000, 1995},
        {11, 0, 2000, 2000, 2, 2000, 1995},
        {789, 10, 2000, 2000, 2, 2000, 1995},
        {400, 5, 990, 2000, 2, 994, 1998},
        // Bottom band (slides 2 and 1 need points below as well).
        {400, 595, 2000, 2000, 6, 2000, 2005},
        {400, 600, 990, 2000, 6, 994, 2002},
        // Left and right bands.
        {5, 300, 2000, 2000, 8, 1995, 2000},
        {0, 11, 2000, 2000, 8, 1995, 2000},
        {5, 589, 2000, 997, 8, 2000, 997},
        {795, 300, 2000, 2000, 4, 2005, 2000},
        {800, 300, 2000, 998, 4, 2004, 1000},
        // Corners move only with both points on the map.
        {5, 5, 2000, 2000, 9, 1995, 1995},
        {5, 5, 1002, 2000, 9, 1002, 2000},
        {5, 595, 2000, 2000, 7, 1995, 2005},
        {795, 5, 2000, 2000, 3, 2005, 1995},
        {800, 600, 2000, 2000, 5, 2005, 2005},
        // Anywhere else: the centre shape, the view stays.
        {400, 300, 2000, 2000, 10, 2000, 2000},
        {11, 11, 2000, 2000, 10, 2000, 2000},
        {789, 589, 2000, 2000, 10, 2000, 2000},
    };
    for (const Case& c : cases) {
        board::MapPoint v{c.vx, c.vy};
        const uint32_t shape = board::EdgeScroll(v, c.mx, c.my, 0, OnTestMap);
        EXPECT_EQ(shape, c.shape) << c.mx << "," << c.my;
        EXPECT_EQ(v.x, c.ex) << c.mx << "," << c.my;
        EXPECT_EQ(v.y, c.ey) << c.mx << "," << c.my;
    }
    // The hand stays the hand away from the edges.
    board::MapPoint v{2000, 2000};
    EXPECT_EQ(board::EdgeScroll(v, 400, 300, 1, OnTestMap), 1u);
}

TEST(EdgeScrollTest, TheTownsDiamondSlidesAlongItsBorder)
{
    // Over the town's upper left border only the view's top-right point is on the town: the view
    // slides up-right along the border instead of going up.
    board::MapPoint v{2000, 500};
    EXPECT_EQ(board::EdgeScroll(v, 400, 5, 0, IsInMapDiamond), 2u);
    EXPECT_EQ(v.x, 2004);
    EXPECT_EQ(v.y, 498);
}

class CameraTest : public BoardTest
{
protected:
    C_BoardWorld& Running(bool computer)
    {
        world.party.resize(2);
        C_BoardWorld& board = *C_BoardWorld::GetInstance();
        board.CreatePlayers(2);
        const int parts[5] = {1, 1, 1, 1, 1};
        board.SetupPlayer(0, computer ? 1 : 0, 0, 0, parts, 9);
        board.Start(1);
        return board;
    }
    void RightClick() { ui.buttons[1] = 3; }
    // The panel's slides, a repeated one counted once.
    std::vector<bool> Slides() const
    {
        std::vector<bool> v;
        for (bool in : panel.slides)
            if (v.empty() || v.back() != in) v.push_back(in);
        return v;
    }
};

TEST_F(CameraTest, FollowsTheCurrentPlayer)
{
    C_BoardWorld& board = Running(false);
    Frame(board);
    EXPECT_EQ(board.GetView().x, 2686 - 336);
    EXPECT_EQ(board.GetView().y, 1472 - 197);
}

TEST_F(CameraTest, RightClickDetachesTheViewWhileAHumanChooses)
{
    C_BoardWorld& board = Running(false);
    C_BoardPawn& pawn = *board.GetCurrentPawn();
    Frame(board);
    // Not waiting for the roll: nothing.
    RightClick();
    Frame(board);
    EXPECT_FALSE(board.IsFreeScroll());

    // Waiting for the roll, the turn keeps the panel in (the panel ignores a repeated slide).
    pawn.SetHumanPhase(1);
    RightClick();
    Frame(board);
    ASSERT_TRUE(board.IsFreeScroll());
    EXPECT_EQ(Slides(), (std::vector<bool>{true, false}));
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 10u);
    EXPECT_EQ(ui.sounds.back(), "8007.wav");

    // The view moves up 5 px a frame once 1/60 s of game time has passed, and not while the
    // clock stands still.
    ui.mouseX = 400;
    ui.mouseY = 5;
    const double y = board.GetView().y;
    Frame(board, 0.02);
    EXPECT_EQ(board.GetView().y, y - 5);
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 2u);
    for (int i = 0; i < 3; ++i) Frame(board, 0.0);
    EXPECT_EQ(board.GetView().y, y - 5);
    Frame(board, 0.01);
    EXPECT_EQ(board.GetView().y, y - 5);
    Frame(board, 0.01);
    EXPECT_EQ(board.GetView().y, y - 10);

    // A second right click: back to the pawn.
    RightClick();
    Frame(board);
    EXPECT_FALSE(board.IsFreeScroll());
    EXPECT_EQ(Slides(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(C_MouseCursor::GetInstance()->GetShape(), 0u);
    Frame(board);
    EXPECT_EQ(board.GetView().y, 1472 - 197);

    // The turn moving on ends free scrolling, unless kept.
    pawn.SetHumanPhase(3);
    pawn.SetSteps(3, 0);
    pawn.SetChoosingDirection(true);
    RightClick();
    Frame(board);
    ASSERT_TRUE(board.IsFreeScroll());
    board.EndFreeScroll(true);
    EXPECT_TRUE(board.IsFreeScroll());
    board.EndFreeScroll();
    EXPECT_FALSE(board.IsFreeScroll());
    EXPECT_EQ(Slides(), (std::vector<bool>{true, false, true, false})); // phase 3: the panel stays out
}

TEST_F(CameraTest, ARightClickDuringAComputersTurnDoesNothing)
{
    C_BoardWorld& board = Running(true);
    board.GetCurrentPawn()->SetHumanPhase(1);
    RightClick();
    Frame(board);
    EXPECT_FALSE(board.IsFreeScroll());
    EXPECT_TRUE(ui.sounds.empty());
}

} // namespace
