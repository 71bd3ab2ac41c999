/*
 * Moves a player's figure over the staggered cell grid and keeps the state its turns rest on. The
 * per-frame update advances the sprites, then the walk or the slide to a stacking slot, and last
 * the turn machine, so an arrival is already booked when the turn logic looks at the pawn. One
 * animation number carries both pose and facing: 0-3 stand, 4-7 walk, and subtracting 4 on arrival
 * keeps the direction. Cell, drawing point and step start are set together on placement, and the
 * next walk is measured from there. Undo depends on three histories that grow and shrink together.
 */
#include "board/BoardPawn.h"

#include "Ui/PortraitDoll.h"
#include "board/BoardWorld.h"
#include "board/StepEgg.h"

#include "Ui/UiBackend.h"

#include "world/GameWorld.h"

#include "engine/Saturate.h"

#include "platform/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

float Now()
{
    return static_cast<float>(C_UiBackend::Get().GetGameSeconds());
}

// Where the stacking offset of each slot ends: 1 left, 2 right, 3 up, 4 down.
board::MapPoint StackEnd(uint32_t slot)
{
    switch (slot) {
    case 1:
        return {-30, 0};
    case 2:
        return {30, 0};
    case 3:
        return {0, -15};
    case 4:
        return {0, 15};
    default:
        return {0, 0};
    }
}

// Moves by whole units, so it settles exactly on the end only when both values are whole numbers,
// as the stacking offsets are.
double StepTowards(double v, double end)
{
    return v < end ? v + 1 : (v > end ? v - 1 : v);
}

// Screen sense of a walk step in direction d: right for 0 and 2, down for 0 and 1.
double SenseX(uint32_t d)
{
    return (d == board::kDownRight || d == board::kUpRight) ? 1.0 : -1.0;
}

double SenseY(uint32_t d)
{
    return d <= board::kDownLeft ? 1.0 : -1.0;
}

} // namespace

C_BoardPawn::C_BoardPawn()
{
    Init();
}

C_BoardPawn::~C_BoardPawn()
{
    ReleaseSprites();
}

void C_BoardPawn::Init()
{
    p_Body.reset();
    p_Hair.reset();
    p_Doll = std::make_unique<C_PortraitDoll>();
    colourSlot = 0;
    p_Game = C_GameWorld::GetInstance();
    ai = ComputerState{};
    humanPhase = kHumanIdle;
    computerPhase = kComputerIdle;
    autoWalkDirection = kNoDirection;
    stackOffset = {0, 0};
    noItemTurns = fixedRollTurns = restTurns = 0;
    fixedRoll = walked = rolled = 0;
    diceCount = 1;
    fixedRollValue = 1;
    arrowRefreshRequest = 1;
    meetingPending = turnDone = arrowsShown = computer = stepMode = 0;
    followingPath = computerPhaseEntered = humanPhaseEntered = stepCounterShown = 0;
    landingMessagePending = 0;
    playersHere.assign(3, -1);
}

void C_BoardPawn::ReleaseSprites()
{
    p_Doll.reset();
    p_Body.reset();
    p_Hair.reset();
}

board::MapPoint C_BoardPawn::CellToPixel(double row, double column)
{
    return board::CellPosition(board::TruncateCoordinate(row), board::TruncateCoordinate(column));
}

bool C_BoardPawn::IsSameCell(const board::MapPoint& a, const board::MapPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

C_BoardWorld* C_BoardPawn::Board() const
{
    return C_BoardWorld::PeekInstance();
}

C_GameWorld* C_BoardPawn::Game() const
{
    return p_Game ? p_Game : C_GameWorld::GetInstance();
}

std::string C_BoardPawn::SpriteKey(const char* prefix, int n)
{
    char number[16];
    std::snprintf(number, sizeof number, "%03d", n);
    return std::string(prefix) + number + ".txt";
}

void C_BoardPawn::LoadBodySprite(int n)
{
    p_Body = C_UiBackend::Get().MakeTemplateSprite(SpriteKey("SD_", n));
    p_Body->SetAnimation(animationState);
    // The second addition keeps the slot in 0-3 for negative numbers too: -3 % 4 is -3, plus 4
    // gives slot 1.
    colourSlot = ((n % 4) + 4) % 4;
}

void C_BoardPawn::LoadHairSprite(int n)
{
    p_Hair = C_UiBackend::Get().MakeTemplateSprite(SpriteKey("SH_", n));
    p_Hair->SetAnimation(animationState);
}

// ---- portrait doll ----

void C_BoardPawn::SetPortraitSlot(int slot)
{
    if (p_Doll) p_Doll->SetSlot(slot);
}

void C_BoardPawn::LoadPortrait(int kind, const int parts[5], int clothes)
{
    if (!p_Doll) return;
    auto part = [](int v) { return v < 0 ? 0u : static_cast<uint32_t>(v); };
    p_Doll->LoadParts(part(kind), part(parts[0]), part(parts[1]), part(parts[2]), part(parts[3]),
                      part(parts[4]), part(clothes));
}

void C_BoardPawn::LoadSmallPortrait(int profile)
{
    if (p_Doll) p_Doll->LoadSmallBody(profile);
}

void C_BoardPawn::SetPortraitClothes(int look)
{
    if (p_Doll) p_Doll->SetClothes(look < 0 ? 0u : static_cast<uint32_t>(look));
}

void C_BoardPawn::SlidePortraitIn()
{
    if (p_Doll) p_Doll->SlideIn();
}

void C_BoardPawn::SlidePortraitOut()
{
    if (p_Doll) p_Doll->SlideOut();
}

void C_BoardPawn::DrawPortrait()
{
    if (p_Doll) p_Doll->Draw();
}

// ---- placement and motion ----

void C_BoardPawn::PlaceOnCell(double row, double column)
{
    // Row 3, column 2 has its box at (250, 75), so the figure is drawn from (236, -3). Resetting
    // the step start here makes the next walk measure its distance from this cell.
    cell = {row, column};
    const board::MapPoint box = CellToPixel(row, column);
    pixel = {box.x + originOffset.x, box.y + originOffset.y};
    stepStart = pixel;
}

int C_BoardPawn::GetCellIndex() const
{
    const int r = board::TruncateCoordinate(cell.x);
    const int c = board::TruncateCoordinate(cell.y);
    return board::IsOnGrid(r, c) ? board::CellIndex(r, c) : board::kOffMap;
}

void C_BoardPawn::SetStackSlot(uint32_t s)
{
    stackSlot = s;
    // The slide to a new slot starts from the cell's own position again, not from the old slot's
    // offset.
    stackOffset = {0, 0};
}

void C_BoardPawn::SetAnimationState(uint32_t s)
{
    if (s == animationState) return;
    // Restarting the clock makes the first walking move wait a full step period after the change
    // of pose.
    lastMoveTime = Now();
    animationState = s;
    if (p_Body) p_Body->SetAnimation(s);
    if (p_Hair) p_Hair->SetAnimation(s);
}

void C_BoardPawn::StartWalk(uint32_t d, uint32_t cells)
{
    if (IsWalking() && !followingPath && !stepMode) return;
    if (cells == 0) return;
    cellsPerWalkStep = cells;
    if (d > 3) return;
    // Going on in the same direction leaves the clock and the running sprite animation alone.
    if (animationState != 4 + d) SetAnimationState(4 + d);
}

float C_BoardPawn::WalkFactor() const
{
    const C_GameWorld* world = Game();
    const float f = world ? world->walkFactor : 1.0f;
    // A factor that is not positive would never arrive.
    return (f > 0.0f && std::isfinite(f)) ? f : 1.0f;
}

void C_BoardPawn::UpdateWalking()
{
    const uint32_t d = animationState - 4;
    const float f = WalkFactor();
    // Moving 4 across for 2 down follows the 2:1 line between diagonal neighbours, which lie 50
    // pixels across and 25 down from each other.
    pixel.x += 4.0 * f * SenseX(d);
    pixel.y += 2.0 * f * SenseY(d);
    lastMoveTime = frameTime;
    const double distance = SenseX(d) > 0 ? pixel.x - stepStart.x : stepStart.x - pixel.x;
    // Only the horizontal distance decides. At factor 1 a one-cell step ends on the 13th move, at
    // 52 pixels; placing the figure on the cell then removes the 2 pixels of overshoot.
    if (distance < cellsPerWalkStep * 50.0) return;

    // Arrival: the cell n neighbours on in direction d. A step over the map's edge has no cell to
    // end on, so the figure is put back on the one it left.
    int at = GetCellIndex();
    for (uint32_t k = 0; k < cellsPerWalkStep && at != board::kOffMap; ++k)
        at = board::NeighbourIndex(at, static_cast<int>(d));
    if (at != board::kOffMap)
        PlaceOnCell(at / board::kColumns, at % board::kColumns);
    else
        PlaceOnCell(cell.x, cell.y);

    // The figure is already on its new cell here, so the continuation starts from the right place.
    // It may begin another walk step; in step mode, no further direction means the figure stops
    // and stands facing the way it came.
    if (followingPath) {
        FollowPath();
    } else if (stepMode) {
        AutoWalk();
        if (autoWalkDirection == kNoDirection) SetAnimationState(d);
    } else {
        SetAnimationState(d);
    }
    if (!IsWalking()) plat::Trace("cell", std::to_string(index) + " " + std::to_string(GetCellIndex()));
}

void C_BoardPawn::UpdateStacking(float elapsed)
{
    if (IsWalking() || stackSlot < 1 || stackSlot > 4 || elapsed < stepPeriod) return;
    const board::MapPoint end = StackEnd(stackSlot);
    // Each axis moves one pixel per update, so the left slot is reached after 30 updates and the
    // upper one after 15.
    stackOffset = {StepTowards(stackOffset.x, end.x), StepTowards(stackOffset.y, end.y)};
}

// ---- counters ----

void C_BoardPawn::SetFixedRollTurns(uint32_t value, uint32_t turns)
{
    fixedRollValue = value;
    fixedRollTurns = turns;
}

void C_BoardPawn::SetRestTurns(uint32_t n)
{
    const C_BoardWorld* board = Board();
    // A rest of 1 given during the pawn's own turn is stored as 2; the end of that turn takes it
    // to 1, which leaves one whole turn to rest. The sum is made in 64 bits so that the largest
    // count cannot wrap to 0.
    const bool ownTurn = board && board->GetSequencerState() == C_BoardWorld::kTurns &&
                         board->GetCurrentPlayer() == static_cast<uint32_t>(index);
    // At most the int range: the world reads them as an int.
    restTurns = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{n} + (ownTurn ? 1 : 0), INT32_MAX));
}

int C_BoardPawn::GetRestText() const
{
    return ClampToInt32(int64_t{63} + restTurns);
}

void C_BoardPawn::CountDownTurnCounters()
{
    // The counters are unsigned, so counting down from 0 would wrap to a huge number of turns.
    if (restTurns > 0) --restTurns;
    if (noItemTurns > 0) --noItemTurns;
    if (fixedRollTurns > 0) --fixedRollTurns;
}

void C_BoardPawn::SetSteps(uint32_t rolledSteps, uint32_t walkedSteps)
{
    rolled = rolledSteps;
    walked = walkedSteps;
}

// ---- turn ----

void C_BoardPawn::RollDice()
{
    // Running fixed-roll turns override a single fixed roll set by another card: with value 1
    // active, a card asking for 5 still gives 1.
    if (fixedRollTurns > 0) fixedRoll = fixedRollValue;
    rolled = C_StepEgg::GetInstance()->Roll(diceCount, fixedRoll);
    plat::Trace("roll", std::to_string(rolled));
    fixedRoll = 0;
    diceCount = 1;
}

void C_BoardPawn::EndTurn()
{
    turnDone = 1;
    CountDownTurnCounters();
    ClearAppointmentIcons();
}

void C_BoardPawn::StartTurn()
{
    turnDone = 0;
    if (computer) {
        computerPhase = 0;
        // The entry flag is what tells the machine to do the work of phase 0; setting the phase
        // number alone would not ask for it.
        computerPhaseEntered = 1;
    } else {
        humanPhase = 0;
        humanPhaseEntered = 1;
    }
}

// ---- step history ----

void C_BoardPawn::RecordStep()
{
    cellHistory.push_back(cell);
    // Stores the way back, not the facing: a figure facing 1 records 2. This needs a standing
    // figure, since a walking state of 4-7 would give a negative direction.
    directionHistory.push_back(3 - static_cast<int32_t>(animationState));
    walkedHistory.push_back(walked);
}

void C_BoardPawn::UndoStep()
{
    if (cellHistory.empty() || directionHistory.empty() || walkedHistory.empty()) return;
    C_UiBackend::Get().PlaySound("8002.wav");
    const board::MapPoint from = cellHistory.back();
    PlaceOnCell(from.x, from.y);
    cellHistory.pop_back();
    const int32_t d = directionHistory.back();
    // Reversing the stored way back restores the facing: 2 gives 1. It must come before the arrows
    // are refreshed, because they work out the back arrow from the facing.
    SetAnimationState(static_cast<uint32_t>(3 - d));
    arrowRefreshRequest = 1;
    // With earlier steps left there is still a way back to mark; at the start of the move the
    // arrows are shown as fresh, without one.
    if (!cellHistory.empty()) {
        RefreshArrows(false);
        if (C_BoardWorld* board = Board()) board->SetArrowAnimation(d, 2);
    } else {
        RefreshArrows(true);
    }
    directionHistory.pop_back();
    walked = walkedHistory.back();
    walkedHistory.pop_back();
}

void C_BoardPawn::RefreshArrows(bool fresh)
{
    arrowRefreshRequest = 0;
    C_BoardWorld* board = Board();
    if (board) {
        const int here = GetCellIndex();
        // Facing 0 gives 3 as the way back, the direction the figure came from.
        const int back = 3 - static_cast<int>(animationState);
        for (int d = 0; d < 4; ++d) {
            if (board->IsCellWalkable(board->NeighbourIndex(here, d))) {
                board->SetArrowShown(d, true);
                board->SetArrowAnimation(d, (d == back && !fresh) ? 2 : 0);
            } else {
                board->SetArrowShown(d, false);
            }
        }
    }
    arrowsShown = 1;
}

// ---- appointment icons ----

void C_BoardPawn::ShowAppointmentIcons()
{
    C_BoardWorld* board = Board();
    const C_GameWorld* world = Game();
    if (!board || !world) return;
    // Subtracting 1 turns an entry of 0 into -1, the same value that clears the icon.
    for (int p = 0; p < C_BoardWorld::kPlaces; ++p)
        board->SetAppointmentIcon(p, SaturatingSub(world->GetAppointment(p, index), 1));
}

void C_BoardPawn::ClearAppointmentIcons()
{
    if (C_BoardWorld* board = Board())
        for (int p = 0; p < C_BoardWorld::kPlaces; ++p) board->SetAppointmentIcon(p, -1);
}

// ---- per frame ----

void C_BoardPawn::Update()
{
    frameTime = Now();
    const float elapsed = frameTime - lastMoveTime;
    if (p_Body) p_Body->Advance();
    if (p_Hair) p_Hair->Advance();
    if (IsWalking()) {
        // At most one move is made per update, so a late frame slows the walk instead of making
        // the figure jump.
        if (elapsed >= stepPeriod) UpdateWalking();
    } else {
        UpdateStacking(elapsed);
    }
    if (computer)
        UpdateComputerTurn();
    else
        UpdateHumanTurn();
}

void C_BoardPawn::Draw(const board::MapPoint& view)
{
    double x = pixel.x - view.x;
    double y = pixel.y - view.y;
    if (!IsWalking()) {
        x += stackOffset.x;
        y += stackOffset.y;
    }
    if (p_Body) p_Body->Draw(x, y);
    if (p_Hair) p_Hair->Draw(x, y);
    if (arrowsShown) {
        const board::MapPoint box = CellToPixel(cell.x, cell.y);
        // Taken from the cell's box, not from the figure, so the arrows stay centred on the cell
        // while the figure slides to its stacking slot.
        arrowOrigin = {box.x - view.x, box.y - view.y};
    }
}
