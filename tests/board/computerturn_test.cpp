// The computer turn: chance, the goal among the date places, the target, the exact roll after
// overshoots, following the path and walking on, and the landing cases.
#include "ComputerFixture.h"

#include "board/StepEgg.h"

namespace {

// w[1]..w[23] with every chance weight at -1 (never) unless the test says otherwise.
std::vector<int32_t> Weights(std::initializer_list<std::pair<int, int32_t>> set = {})
{
    std::vector<int32_t> w(24, 0);
    for (int i = 12; i <= 19; ++i) w[size_t(i)] = -1;
    w[22] = -1;
    w[20] = 5;
    for (auto [i, v] : set) w[size_t(i)] = v;
    return w;
}

TEST(ChanceTest, SignedPercentages)
{
    plat::Srand(7);
    int never = 0, always = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        never += C_BoardPawn::Chance(-1);
        always += C_BoardPawn::Chance(100);
        half += C_BoardPawn::Chance(50);
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 2000);
    EXPECT_NEAR(half, 2000 * 51 / 101, 120);
}

TEST_F(ComputerTest, GoalIsTheNearestDatePlaceAndTargetTakesTheMargin)
{
    C_BoardPawn& pawn = Start(Open(1), Weights());
    Member(0).SetAppointment(1, 0); // (46, 17)
    Member(0).SetAppointment(2, 9); // (64, 36)
    pawn.ChooseGoal();
    EXPECT_EQ(pawn.Computer().appointmentCount, 2u);
    ASSERT_EQ(pawn.Computer().freePlaces.size(), 11u);
    EXPECT_EQ(pawn.Computer().freePlaces[0], 1);
    EXPECT_EQ(std::count(pawn.Computer().freePlaces.begin(), pawn.Computer().freePlaces.end(), 9), 0);
    const uint32_t d0 = pawn.MeasureTo(46, 17), d9 = pawn.MeasureTo(64, 36);
    ASSERT_LT(d9, d0);
    EXPECT_EQ(pawn.Computer().goal.x, 64);
    EXPECT_EQ(pawn.Computer().goal.y, 36);
    EXPECT_EQ(pawn.MeasureTo(0, 0), 10000u);
    EXPECT_EQ(pawn.MeasureTo(62, 27), 0u);
    // The neighbour down-right is one step away.
    EXPECT_EQ(pawn.MeasureTo(63, 27), 1u);

    // The goal is taken while it is nearer than the destination plus w[21] (unsigned).
    pawn.SetDestination(63, 27); // one step
    struct Case
    {
        int32_t margin;
        bool goal;
    } cases[] = {
        {0, false}, {static_cast<int32_t>(d9 - 1), false}, {static_cast<int32_t>(d9), true}, {-1, true}};
    for (const Case& c : cases) {
        SetWeights(Weights({{21, c.margin}}));
        pawn.SetComputerPhase(1);
        pawn.UpdateComputerTurn();
        EXPECT_EQ(pawn.Computer().target.x, c.goal ? 64 : 63) << c.margin;
        EXPECT_EQ(pawn.Computer().distanceToTarget, c.goal ? d9 : 1u) << c.margin;
    }

    // Without an appointment there is no goal: whatever the margin, the target is the destination.
    Member(0).SetAppointment(-1, 0);
    Member(0).SetAppointment(-1, 9);
    pawn.ChooseGoal();
    ASSERT_EQ(pawn.Computer().appointmentCount, 0u);
    for (int32_t margin : {0, 9999, 10000, INT32_MAX, -1, INT32_MIN}) {
        SetWeights(Weights({{21, margin}}));
        pawn.SetComputerPhase(1);
        pawn.UpdateComputerTurn();
        EXPECT_EQ(pawn.Computer().target.x, 63) << margin;
        EXPECT_EQ(pawn.Computer().target.y, 27) << margin;
        EXPECT_EQ(pawn.Computer().distanceToTarget, 1u) << margin;
    }
}

TEST_F(ComputerTest, ExactRollAfterEnoughOvershoots)
{
    C_BoardPawn& pawn = Start(Open(1), Weights({{23, 2}}));
    struct Case
    {
        uint32_t overshoots, distance, dice;
        bool itemUsed;
        int exact; // the roll, or 0 for the dice
        uint32_t overshootsAfter;
    } cases[] = {
        {2, 4, 1, false, 4, 0}, {5, 6, 1, false, 6, 0}, {1, 4, 1, false, 0, 1}, {2, 7, 1, false, 0, 2},
        {2, 4, 2, false, 0, 2}, {2, 4, 1, true, 0, 2},  {2, 0, 1, false, 0, 0}, // standing on the target: the
                                                                                // dice, and the count starts
                                                                                // again
    };
    for (const Case& c : cases) {
        pawn.Computer().overshootCount = c.overshoots;
        pawn.Computer().distanceToTarget = c.distance;
        pawn.Computer().itemUsed = c.itemUsed;
        pawn.SetDiceCount(c.dice);
        pawn.RollForComputer();
        if (c.exact)
            EXPECT_EQ(pawn.GetRolled(), uint32_t(c.exact));
        else {
            EXPECT_GE(pawn.GetRolled(), c.dice);
            EXPECT_LE(pawn.GetRolled(), 6 * c.dice);
        }
        EXPECT_EQ(pawn.Computer().overshootCount, c.overshootsAfter) << c.overshoots << "/" << c.distance;
        EXPECT_EQ(pawn.GetDiceCount(), 1u);
        EXPECT_EQ(pawn.GetFixedRoll(), 0u);
    }
    // Fixed-roll turns give their value whatever else holds.
    pawn.SetFixedRollTurns(5, 2);
    pawn.Computer().overshootCount = 9;
    pawn.RollForComputer();
    EXPECT_EQ(pawn.GetRolled(), 5u);
    EXPECT_EQ(pawn.Computer().overshootCount, 9u);
}

class ComputerWalkTest : public ComputerTest
{
protected:
    // A road from (62, 27) down-right: `cells` cells after the start, type 1, then nothing.
    C_BoardPawn& Road(int cells)
    {
        return Road(std::vector<int>(static_cast<size_t>(cells), board::kDownRight));
    }
    // A road of type-1 cells from (62, 27) that takes the directions `ways` in turn.
    C_BoardPawn& Road(const std::vector<int>& ways)
    {
        std::vector<qvtools::MapCell> map = GrassCells();
        int at = board::CellIndex(62, 27);
        road.assign(1, at);
        Lay(map, 62, 27, 1);
        for (int d : ways) {
            at = board::NeighbourIndex(at, d);
            Lay(map, at / 60, at % 60, 1);
            road.push_back(at);
        }
        return Start(map, Weights());
    }
    // The walk phase towards `targetCell` with `roll` steps.
    void Move(C_BoardPawn& pawn, int targetCell, uint32_t roll)
    {
        pawn.SetSteps(roll, 0);
        pawn.Computer().target = {double(targetCell / 60), double(targetCell % 60)};
        pawn.SetComputerPhase(5);
        pawn.UpdateComputerTurn();
    }
    // Frames of 1/60 s until the move ends (at most `frames`); the cells the pawn stood on.
    std::vector<int> Walk(C_BoardPawn& pawn, int frames = 3000)
    {
        std::vector<int> cells;
        for (int i = 0; i < frames && pawn.IsFollowingPath(); ++i) {
            ui.gameSeconds += 1.0 / 60.0;
            pawn.Update();
            cells.push_back(pawn.GetCellIndex());
        }
        return cells;
    }
    std::vector<int> road;
};

TEST_F(ComputerWalkTest, StopsOnTheRolledStepAlongThePath)
{
    C_BoardPawn& pawn = Road(8);
    Move(pawn, road[6], 4);
    const std::vector<int> cells = Walk(pawn);
    EXPECT_EQ(pawn.GetCellIndex(), road[4]);
    EXPECT_EQ(pawn.GetWalked(), 4u);
    EXPECT_EQ(pawn.Computer().overshootCount, 0u);
    EXPECT_EQ(pawn.GetAnimationState(), uint32_t(board::kDownRight)); // standing, facing its way
}

TEST_F(ComputerWalkTest, FollowsAWindingPathInEveryDirection)
{
    // Down-left, down-right, up-right and up-left, over even and odd rows: a corridor with one way.
    C_BoardPawn& pawn = Road({1, 0, 0, 2, 2, 2, 3, 3});
    Move(pawn, road.back(), 8);
    const std::vector<int> cells = Walk(pawn);
    std::vector<int> stood{road[0]};
    for (int c : cells)
        if (c != stood.back()) stood.push_back(c);
    EXPECT_EQ(stood, road);
    EXPECT_EQ(pawn.GetWalked(), 8u);
    EXPECT_EQ(pawn.Computer().overshootCount, 0u);
}

TEST_F(ComputerWalkTest, APathThatDoesNotGoOnFromTheFigureIsGivenUp)
{
    C_BoardPawn& pawn = Road(8);
    Move(pawn, road[6], 4);
    // On its first step, the rest of the path is replaced by a cell far away.
    pawn.Computer().path = {board::CellIndex(10, 10)};
    const std::vector<int> cells = Walk(pawn);
    for (int c : cells) EXPECT_NE(std::find(road.begin(), road.end(), c), road.end()) << c;
    EXPECT_EQ(pawn.GetCellIndex(), road[4]);
    EXPECT_EQ(pawn.GetWalked(), 4u);
    EXPECT_EQ(pawn.Computer().overshootCount, 1u);
}

TEST_F(ComputerWalkTest, WalksOnPastTheTargetAndCountsOneOvershoot)
{
    C_BoardPawn& pawn = Road(8);
    Move(pawn, road[2], 5);
    Walk(pawn);
    EXPECT_EQ(pawn.GetCellIndex(), road[5]);
    EXPECT_EQ(pawn.Computer().overshootCount, 1u);
}

TEST_F(ComputerWalkTest, TurnsBackAtADeadEndAndNeverLeavesTheRoad)
{
    C_BoardPawn& pawn = Road(3);
    Move(pawn, road[3], 6);
    const std::vector<int> cells = Walk(pawn);
    for (int c : cells) EXPECT_NE(std::find(road.begin(), road.end(), c), road.end()) << c;
    EXPECT_EQ(pawn.GetCellIndex(), road[0]);
    EXPECT_EQ(pawn.GetWalked(), 6u);
    EXPECT_FALSE(pawn.IsFollowingPath());
}

TEST_F(ComputerWalkTest, AnUnreachableTargetWithNowhereToGoEndsTheMove)
{
    C_BoardPawn& pawn = Road(0);
    Move(pawn, board::CellIndex(80, 30), 3);
    Walk(pawn);
    EXPECT_EQ(pawn.GetCellIndex(), road[0]);
    EXPECT_EQ(pawn.Computer().overshootCount, 1u);
    EXPECT_FALSE(pawn.IsFollowingPath());
}

TEST_F(ComputerTest, MeetsOnlyHumansOnAMeetingCell)
{
    C_BoardPawn& pawn = Start(Open(2), Weights());
    Board().GetPawn(2)->SetComputer(true); // a computer on the same cell is never met
    Board().GetPawn(3)->PlaceOnCell(63, 27);
    int meetings = 0, events = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        plat::Srand(seed * 7919);
        CloseBox();
        pawn.SetComputerPhase(6);
        pawn.UpdateComputerTurn();
        ASSERT_EQ(pawn.GetPlayersHere(), std::vector<int32_t>{1});
        if (pawn.IsMeetingPending()) {
            ++meetings;
            EXPECT_EQ(pawn.Computer().meetingPartner, 1);
            EXPECT_NE(BoxLine().find("P0[95]P1"), std::string::npos) << BoxLine();
            // Once the box has closed, the pick of the duel opens and the arrival message follows.
            CloseBox();
            pawn.UpdateComputerTurn();
            EXPECT_FALSE(pawn.IsMeetingPending());
        } else {
            ++events;
        }
    }
    EXPECT_GT(meetings, 8);
    EXPECT_GT(events, 8);
}

TEST_F(ComputerTest, DateSpotBooksADateOrNothing)
{
    C_BoardPawn& pawn = Start(Open(5), Weights({{15, 100}}));
    pawn.ChooseGoal();
    // Nobody likes it yet: nothing is booked, nothing is said.
    pawn.SetComputerPhase(6);
    pawn.UpdateComputerTurn();
    EXPECT_EQ(pawn.Computer().appointmentCount, 0u);
    EXPECT_EQ(BoxLine(), "");
    EXPECT_FALSE(pawn.BookDate());

    Member(0).affections[3] = 10;
    pawn.SetComputerPhase(6);
    pawn.UpdateComputerTurn();
    ASSERT_EQ(pawn.Computer().appointmentCount, 1u);
    const int place = pawn.Computer().bookedPlace;
    EXPECT_EQ(world.GetAppointment(place, 0), 3 + 1);
    EXPECT_EQ(pawn.Computer().freePlaces.size(), 12u);
    EXPECT_NE(BoxLine().find("P0[78]"), std::string::npos) << BoxLine();
    EXPECT_NE(BoxLine().find("[79][" + std::to_string(81 + place) + "]"), std::string::npos) << BoxLine();

    // At its limit of appointments it books no more.
    CloseBox();
    SetWeights(Weights({{15, 100}, {20, 1}}));
    pawn.SetComputerPhase(6);
    pawn.UpdateComputerTurn();
    EXPECT_EQ(pawn.Computer().appointmentCount, 1u);
}

TEST_F(ComputerTest, NoShoppingOnceTheGoalIsReached)
{
    std::vector<qvtools::MapCell> map = Open(1);
    Lay(map, 62, 27, 4, 1); // a card shop
    C_BoardPawn& pawn = Start(map, Weights());
    Member(0).stats[7] = 0;
    for (bool atGoal : {true, false}) {
        Give(0, 1011);
        pawn.Computer().goal = atGoal ? board::MapPoint{62, 27} : board::MapPoint{70, 30};
        pawn.SetComputerPhase(6);
        pawn.UpdateComputerTurn();
        EXPECT_EQ(bool(pawn.Computer().goalReached), atGoal);
        CloseBox();
        pawn.UpdateComputerTurn(); // phase 7
        EXPECT_EQ(Copies(0, 1011), atGoal ? 1 : 0) << atGoal;
        if (atGoal) Member(0).RemoveItem(world, 1011);
        CloseBox();
    }
}

TEST_F(ComputerTest, ACardUsedInAnEarlierTurnDoesNotBlockTheExactRoll)
{
    // Cards are locked, so no card phase runs; the mark of the card used before the lock is old.
    C_BoardPawn& pawn = Start(Open(1), Weights({{23, 0}}));
    pawn.SetDestination(63, 27); // one step
    pawn.SetNoItemTurns(5);
    pawn.Computer().itemUsed = 1;
    for (int turn = 0; turn < 3; ++turn) {
        pawn.StartTurn();
        for (int frames = 0; pawn.GetComputerPhase() < 5 && frames < 2000; ++frames) {
            ui.gameSeconds += 0.5;
            Board().GetDialogueBox()->Update();
            if (C_StepEgg* egg = C_StepEgg::PeekInstance()) egg->Update();
            pawn.Update();
        }
        ASSERT_EQ(pawn.GetComputerPhase(), 5u) << turn;
        EXPECT_EQ(pawn.GetRolled(), 1u) << turn;
        pawn.PlaceOnCell(62, 27);
    }
}

TEST_F(ComputerTest, WholeTurnsEndAndCountDown)
{
    C_BoardPawn& pawn = Start(Open(1), Weights());
    pawn.SetNoItemTurns(2);
    for (int turn = 0; turn < 3; ++turn) {
        pawn.StartTurn();
        int frames = 0;
        while (!pawn.IsTurnDone() && frames < 2000) {
            // The board itself is not running: the box and the pawn are updated here.
            ui.gameSeconds += 0.5;
            Board().GetDialogueBox()->Update();
            if (C_StepEgg* egg = C_StepEgg::PeekInstance()) egg->Update();
            pawn.Update();
            ++frames;
        }
        ASSERT_TRUE(pawn.IsTurnDone())
            << turn << " phase " << pawn.GetComputerPhase() << " box " << BoxLine();
        EXPECT_EQ(pawn.GetComputerPhase(), C_BoardPawn::kComputerIdle);
        EXPECT_NE(pawn.GetCellIndex(), board::CellIndex(62, 27));
        pawn.PlaceOnCell(62, 27);
    }
    EXPECT_EQ(pawn.GetNoItemTurns(), 0u);
    for (int p = 0; p < C_BoardWorld::kPlaces; ++p) EXPECT_EQ(Board().GetAppointmentIcon(p), -1);
}

TEST_F(ComputerTest, TheLargestNumberOfRestTurnsIsARestToo)
{
    C_BoardPawn& pawn = Start(Open(1), Weights());
    pawn.SetRestTurns(INT32_MAX);
    Member(0).appointments[0] = INT32_MIN; // a damaged one: no partner's icon
    pawn.StartTurn();
    for (int frames = 0; !pawn.IsTurnDone() && frames < 2000; ++frames) {
        ui.gameSeconds += 0.5;
        Board().GetDialogueBox()->Update();
        pawn.Update();
        if (frames == 0) {
            EXPECT_EQ(Board().GetAppointmentIcon(0), INT32_MIN);
        }
    }
    ASSERT_TRUE(pawn.IsTurnDone()) << BoxLine();
    EXPECT_EQ(pawn.GetRestTurns(), uint32_t{INT32_MAX} - 1);
    EXPECT_EQ(pawn.GetCellIndex(), board::CellIndex(62, 27));
}

} // namespace
