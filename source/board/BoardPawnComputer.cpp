// The computer player's turn: choosing where to head among its date places and the destination,
// the roll (an exact one after enough rolls that carried it past its target), following the
// planned path and walking on when the path ends before the steps do, and the landing: a meeting
// with a human on the same cell, a date booked on a date spot, or the cell's map event.
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"
#include "board/StepEgg.h"

#include "engine/Utility.h"

#include "Ui/ScenarioDig.h"

#include "world/GameWorld.h"

namespace {

constexpr uint32_t kUnreachable = 10000;

// Texts of the text table.
constexpr int kTextCardsLocked = 68;
constexpr int kTextDateBooked = 78;
constexpr int kTextDateWith = 79;
constexpr int kTextPlaceNames = 81; // + place
constexpr int kTextMeets = 95;

// The side directions tried when the way ahead is closed.
constexpr uint32_t kFirstSide[4] = {1, 3, 0, 2};
constexpr uint32_t kSecondSide[4] = {2, 0, 3, 1};

// A walk on past the path's end uses up the steps on stop cells; on roads of type-0 cells alone
// it would never end, so it stops after this many cells.
constexpr uint32_t kMostCellsWalkedOn = board::kCells;

C_GameWorld* World()
{
    return C_GameWorld::GetInstance();
}

} // namespace

void C_BoardPawn::LoadAi(int n)
{
    const C_GameWorld* w = Game();
    pathFinder.LoadAiParameters(n, w ? w->folder : std::string("."));
}

bool C_BoardPawn::Chance(int32_t p)
{
    return RandomInt(0, 100) <= p;
}

std::string C_BoardPawn::OwnName() const
{
    const C_GameWorld* w = World();
    const char* name = w ? w->GetMemberName(-1) : nullptr;
    return name ? name : "";
}

std::string C_BoardPawn::Text(int id) const
{
    const C_GameWorld* w = World();
    return w ? w->GetMessage(static_cast<uint32_t>(id)) : std::string();
}

void C_BoardPawn::ShowText(const std::string& text)
{
    if (p_DialogueBox) p_DialogueBox->ShowMessage(0, text, kMessageSeconds);
}

bool C_BoardPawn::IsBoxClosed() const
{
    return !p_DialogueBox || p_DialogueBox->GetState() == C_ScenarioDig::kClosed;
}

void C_BoardPawn::SetComputerPhase(uint32_t phase)
{
    computerPhase = phase;
    computerPhaseEntered = 1;
}

bool C_BoardPawn::IsAppointmentPlace(int c) const
{
    const C_GameWorld* w = World();
    if (!w) return false;
    for (int p = 0; p < C_BoardWorld::kPlaces; ++p) {
        C_Cell place;
        w->GetAppointmentCell(place, p, -1);
        if ((place.row != 0 || place.column != 0) && board::CellIndex(place.row, place.column) == c)
            return true;
    }
    return false;
}

// ---- distances and goal ----

uint32_t C_BoardPawn::MeasureTo(int row, int column)
{
    if (row == 0 && column == 0) return kUnreachable;
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    if (!board) return kUnreachable;
    pathFinder.SetGrid(&board->GetPathGrid());
    const int r = board::TruncateCoordinate(cell.x);
    const int c = board::TruncateCoordinate(cell.y);
    if (!pathFinder.FindPath(r, c, row, column)) return kUnreachable;
    uint32_t stops = 0;
    for (int i : pathFinder.GetPathCells())
        if (board->GetCellType(i) != 0) ++stops;
    // A path without a single stop cell is no step away.
    return stops > 0 ? stops - 1 : 0;
}

void C_BoardPawn::MeasureToDestination()
{
    ai.distanceToDestination =
        MeasureTo(board::TruncateCoordinate(destination.x), board::TruncateCoordinate(destination.y));
}

void C_BoardPawn::MeasureToGoal()
{
    ai.distanceToGoal = MeasureTo(board::TruncateCoordinate(ai.goal.x), board::TruncateCoordinate(ai.goal.y));
}

void C_BoardPawn::ChooseGoal()
{
    ai.appointmentCount = 0;
    ai.freePlaces.clear();
    uint32_t best = kUnreachable;
    C_Cell bestCell;
    const C_GameWorld* w = World();
    for (int p = 0; p < C_BoardWorld::kPlaces; ++p) {
        C_Cell place;
        if (w) w->GetAppointmentCell(place, p, -1);
        if (place.row != 0 && place.column != 0) {
            ++ai.appointmentCount;
            const uint32_t d = MeasureTo(place.row, place.column);
            if (d < best) {
                best = d;
                bestCell = place;
            }
        } else {
            ai.freePlaces.push_back(p);
        }
    }
    ai.goal = {double(bestCell.row), double(bestCell.column)};
}

// ---- roll and walk ----

void C_BoardPawn::RollForComputer()
{
    // A card's fixed roll comes first; RollDice applies it.
    if (fixedRollTurns == 0 && !ai.itemUsed &&
        ai.overshootCount >= static_cast<uint32_t>(pathFinder.GetWeight(23)) && diceCount == 1 &&
        ai.distanceToTarget <= 6) {
        ai.overshootCount = 0;
        fixedRoll = ai.distanceToTarget;
    }
    RollDice();
}

bool C_BoardPawn::PlanPath(int row, int column)
{
    walked = 0;
    ai.path.clear();
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    if (!board) return false;
    pathFinder.SetGrid(&board->GetPathGrid());
    if (!pathFinder.FindPathLimited(board::TruncateCoordinate(cell.x), board::TruncateCoordinate(cell.y), row,
                                    column, static_cast<int>(rolled)))
        return false;
    ai.path = pathFinder.GetPathCells();
    ai.path.pop_back(); // the start cell
    return true;
}

void C_BoardPawn::FollowPath()
{
    if (!followingPath) return;
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    if (!ai.path.empty() && board) {
        const int next = ai.path.back();
        ai.path.pop_back();
        const int d = board::DirectionTo(GetCellIndex(), next);
        if (d >= 0) {
            StartWalk(static_cast<uint32_t>(d), 1);
            if (board->GetCellType(next) != 0 && ++walked == rolled) ai.path.clear();
            return;
        }
        // A path that no longer starts next to the figure is given up: the pawn walks on.
        ai.path.clear();
    }
    if (walked != rolled) {
        if (!ai.overshootCounted) {
            ++ai.overshootCount;
            ai.overshootCounted = 1;
        }
        WalkOn();
        return;
    }
    SetAnimationState(animationState >= 4 ? animationState - 4 : animationState);
    followingPath = 0;
}

void C_BoardPawn::WalkOn()
{
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    const uint32_t d = animationState >= 4 ? animationState - 4 : animationState;
    const int here = GetCellIndex();
    const auto walkable = [&](uint32_t dir) {
        return board && board->IsCellWalkable(board::NeighbourIndex(here, int(dir)));
    };
    // Ahead, then the two sides, then the way back; with none open the move ends where it is.
    uint32_t chosen = 4;
    for (uint32_t dir : {d & 3, kFirstSide[d & 3], kSecondSide[d & 3], 3 - (d & 3)})
        if (walkable(dir)) {
            chosen = dir;
            break;
        }
    if (chosen > 3 || ++ai.walkedOn > kMostCellsWalkedOn) {
        walked = rolled;
        SetAnimationState(d & 3);
        followingPath = 0;
        return;
    }
    if (board->GetCellType(board::NeighbourIndex(here, int(chosen))) != 0) ++walked;
    StartWalk(chosen, 1);
}

// ---- landing ----

void C_BoardPawn::ComputerEnterCell()
{
    C_GameWorld* w = World();
    if (!w) return;
    w->EnterMapEvent(GetCellIndex());
    w->RunDramaQueue();
    std::string text = std::move(w->composedMessage);
    w->composedMessage.clear();
    if (!text.empty()) ShowText(OwnName() + " " + text);
}

void C_BoardPawn::ComputerLanding(bool entry)
{
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    C_GameWorld* w = World();
    if (entry && board) {
        board->RegroupPawns();
        meetingPending = 0;
        ai.arrivalMessagePending = ai.goalReached = 0;
        const int here = GetCellIndex();
        const int goalCell =
            board::CellIndex(board::TruncateCoordinate(ai.goal.x), board::TruncateCoordinate(ai.goal.y));
        if (here == goalCell) {
            ai.goalReached = 1;
            ai.goal = {0, 0};
        }
        if (IsAppointmentPlace(here)) ai.goalReached = 1;
        playersHere.clear();
        const int type = board->GetCellType(here);
        // Only the humans there can be met.
        if (type == 1 || type == 2)
            for (int32_t i : board->GetPlayersOn(cell, index))
                if (!board->GetPawn(i)->IsComputer()) playersHere.push_back(i);
        if (!playersHere.empty()) {
            if (Chance(50)) {
                meetingPending = 1;
                ai.meetingPartner =
                    playersHere[static_cast<size_t>(RandomInt(0, static_cast<int>(playersHere.size()) - 1))];
                const char* partner = w ? w->GetMemberName(ai.meetingPartner) : nullptr;
                ShowText(OwnName() + Text(kTextMeets) + (partner ? partner : ""));
            } else {
                ComputerEnterCell();
            }
        } else if (type == 5) {
            // A date spot's own event is never entered by a computer.
            if (Chance(pathFinder.GetWeight(15)) &&
                ai.appointmentCount < static_cast<uint32_t>(pathFinder.GetWeight(20)) && BookDate()) {
                const char* partner = w ? w->GetPartnerName(ai.bookedPartner, -1) : nullptr;
                ShowText(OwnName() + Text(kTextDateBooked) + (partner ? partner : "") + Text(kTextDateWith) +
                         Text(kTextPlaceNames + ai.bookedPlace));
            }
        } else {
            ComputerEnterCell();
        }
        ShowAppointmentIcons();
    }
    if (IsBoxClosed() && meetingPending) {
        if (w) w->OpenCharacterPick(ai.meetingPartner, -1, -1);
        meetingPending = 0;
        ai.arrivalMessagePending = 1;
    }
    if (ai.arrivalMessagePending && (!w || w->IsDramaQueueEmpty())) {
        std::string text = w ? std::move(w->composedMessage) : std::string();
        if (w) w->composedMessage.clear();
        if (!text.empty()) ShowText(OwnName() + " " + text);
        ai.arrivalMessagePending = 0;
    }
    if (IsBoxClosed() && !ai.arrivalMessagePending) SetComputerPhase(7);
}

// ---- the phases ----

void C_BoardPawn::UpdateComputerTurn()
{
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    C_GameWorld* w = World();
    const bool entry = computerPhaseEntered != 0;
    computerPhaseEntered = 0;
    const auto slidePanelOut = [w] {
        if (w && w->p_PanelLink) w->p_PanelLink->SlidePanel(false);
    };
    switch (computerPhase) {
    case 0:
        if (entry) {
            // The card mark is the turn's own: a turn that skips the card phase (resting, cards
            // locked) must not keep the last turn's and so lose the exact roll.
            ai.itemUsed = 0;
            if (board) board->EndFreeScroll();
            slidePanelOut();
            if (restTurns > 0) {
                ShowText(Text(GetRestText()));
                ShowAppointmentIcons();
            } else {
                ChooseGoal();
                SetComputerPhase(1);
                ShowAppointmentIcons();
            }
            return;
        }
        if (IsBoxClosed()) SetComputerPhase(8);
        return;
    case 1:
        if (entry) {
            MeasureToDestination();
            MeasureToGoal();
            // Summed without wrapping: a margin of 0xFFFFFFFF always prefers the goal. Without an
            // appointment the goal is no place ((0, 0), at the unreachable distance), and a large or
            // negative margin must not send the pawn towards the map's corner.
            const uint64_t margin = static_cast<uint32_t>(pathFinder.GetWeight(21));
            const bool goalExists = ai.goal.x != 0 || ai.goal.y != 0;
            if (goalExists && ai.distanceToGoal < uint64_t{ai.distanceToDestination} + margin) {
                ai.target = ai.goal;
                ai.distanceToTarget = ai.distanceToGoal;
            } else {
                ai.target = destination;
                ai.distanceToTarget = ai.distanceToDestination;
            }
            slidePanelOut();
            return;
        }
        SetComputerPhase(2);
        ShowAppointmentIcons();
        return;
    case 2:
        if (entry) ComputerChangeOutfit();
        if (IsBoxClosed()) SetComputerPhase(3);
        return;
    case 3:
        if (entry) {
            if (noItemTurns > 0)
                ShowText(Text(kTextCardsLocked));
            else
                ComputerUseItems();
            ShowAppointmentIcons();
            return;
        }
        if ((!board || board->GetPendingAction() == 0) && IsBoxClosed()) SetComputerPhase(4);
        return;
    case 4:
        if (entry) {
            SetStackSlot(0);
            RollForComputer();
            return;
        }
        if (!C_StepEgg::GetInstance()->IsDone()) return;
        ShowStepCounter(true);
        SetComputerPhase(5);
        return;
    case 5:
        if (entry) {
            PlanPath(board::TruncateCoordinate(ai.target.x), board::TruncateCoordinate(ai.target.y));
            followingPath = 1;
            ai.overshootCounted = 0;
            ai.walkedOn = 0;
            FollowPath();
            return;
        }
        if (!followingPath) {
            ShowStepCounter(false);
            SetComputerPhase(6);
        }
        return;
    case 6:
        ComputerLanding(entry);
        return;
    case 7:
        if (entry) {
            if (!ai.goalReached) ComputerShop();
            return;
        }
        if (IsBoxClosed()) SetComputerPhase(8);
        return;
    case 8:
        if (entry) EndTurn();
        return;
    default:
        return;
    }
}
