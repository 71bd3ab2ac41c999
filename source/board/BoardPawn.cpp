#include "board/BoardPawn.h"

#include "board/BoardWorld.h"

#include "Ui/UiBackend.h"

#include "world/GameWorld.h"

#include <algorithm>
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

double StepTowards(double v, double end)
{
    return v < end ? v + 1 : (v > end ? v - 1 : v);
}

} // namespace

C_BoardPawn::C_BoardPawn() = default;
C_BoardPawn::~C_BoardPawn() = default;

board::MapPoint C_BoardPawn::CellToPixel(double row, double column)
{
    return board::CellPosition(board::TruncateCoordinate(row), board::TruncateCoordinate(column));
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
    colourSlot = ((n % 4) + 4) % 4;
}

void C_BoardPawn::LoadHairSprite(int n)
{
    p_Hair = C_UiBackend::Get().MakeTemplateSprite(SpriteKey("SH_", n));
    p_Hair->SetAnimation(animationState);
}

void C_BoardPawn::LoadAi(int n)
{
    const C_GameWorld* world = C_GameWorld::GetInstance();
    pathFinder.LoadAiParameters(n, world ? world->folder : std::string("."));
}

void C_BoardPawn::LoadPortrait(int kind, const int parts[5], int clothes)
{
    portraitKind = kind;
    std::copy(parts, parts + 5, portraitParts);
    portraitClothes = clothes;
}

void C_BoardPawn::PlaceOnCell(double row, double column)
{
    cell = {row, column};
    const board::MapPoint box = CellToPixel(row, column);
    pixel = {box.x + kOriginX, box.y + kOriginY};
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
    stackOffset = {0, 0};
}

void C_BoardPawn::SetAnimationState(uint32_t s)
{
    if (s == animationState) return;
    lastMoveTime = Now();
    animationState = s;
    if (p_Body) p_Body->SetAnimation(s);
    if (p_Hair) p_Hair->SetAnimation(s);
}

void C_BoardPawn::SetFixedRollTurns(uint32_t value, uint32_t turns)
{
    fixedRollValue = value;
    fixedRollTurns = turns;
}

void C_BoardPawn::SetRestTurns(uint32_t n)
{
    const C_BoardWorld* board = C_BoardWorld::PeekInstance();
    const bool ownTurn =
        board && board->GetSequencerState() == 1 && board->GetCurrentPlayer() == static_cast<uint32_t>(index);
    restTurns = ownTurn ? n + 1 : n;
}

void C_BoardPawn::CountDownTurnCounters()
{
    if (restTurns > 0) --restTurns;
    if (noItemTurns > 0) --noItemTurns;
    if (fixedRollTurns > 0) --fixedRollTurns;
}

void C_BoardPawn::SetSteps(uint32_t rolledSteps, uint32_t walkedSteps)
{
    rolled = rolledSteps;
    walked = walkedSteps;
}

void C_BoardPawn::StartTurn()
{
    turnDone = 0;
    if (computer) {
        SetComputerPhase(0);
    } else {
        humanPhase = 0;
        turnRunning = 1;
    }
}

void C_BoardPawn::UpdateTurn()
{
    if (computer) {
        UpdateComputerTurn();
        return;
    }
    // The human turn joins here; until then it ends as it starts, with its end's countdown.
    if (!turnRunning) return;
    turnRunning = 0;
    CountDownTurnCounters();
    humanPhase = kHumanIdle;
    turnDone = 1;
}

void C_BoardPawn::StartWalk(uint32_t d, uint32_t n)
{
    if (d > 3 || n == 0) return;
    SetAnimationState(4 + d);
    stepPending = 1;
}

void C_BoardPawn::UpdateWalk()
{
    // The walking figure joins here; until then a step lands on the next cell in the update after
    // it started, and the arrival goes on as the figure's would.
    if (!stepPending || animationState < 4) return;
    stepPending = 0;
    const uint32_t d = animationState - 4;
    const int next = board::NeighbourIndex(GetCellIndex(), static_cast<int>(d));
    if (next != board::kOffMap) PlaceOnCell(next / board::kColumns, next % board::kColumns);
    if (ai.followingPath)
        FollowPath();
    else
        SetAnimationState(d);
}

void C_BoardPawn::UpdateStacking(float elapsed)
{
    if (animationState >= 4 || stackSlot < 1 || stackSlot > 4 || elapsed < stepPeriod) return;
    const board::MapPoint end = StackEnd(stackSlot);
    stackOffset = {StepTowards(stackOffset.x, end.x), StepTowards(stackOffset.y, end.y)};
}

void C_BoardPawn::Update()
{
    frameTime = Now();
    const float elapsed = frameTime - lastMoveTime;
    if (p_Body) p_Body->Advance();
    if (p_Hair) p_Hair->Advance();
    UpdateWalk();
    UpdateStacking(elapsed);
    UpdateTurn();
}

void C_BoardPawn::Draw(const board::MapPoint& view)
{
    double x = pixel.x - view.x;
    double y = pixel.y - view.y;
    if (animationState < 4) {
        x += stackOffset.x;
        y += stackOffset.y;
    }
    if (p_Body) p_Body->Draw(x, y);
    if (p_Hair) p_Hair->Draw(x, y);
    if (arrowsShown) {
        const board::MapPoint box = CellToPixel(cell.x, cell.y);
        arrowOrigin = {box.x - view.x, box.y - view.y};
    }
}
