#pragma once
// One player on the town map, owned by the board world: the cell it stands on, its figure (body
// and hair sprites drawn at the cell, offset by its stacking slot when it shares the cell), the
// counters that cards and events put on it, and the hand-off of its turn to the board's turn
// sequencer.
//
// A computer player's pawn also carries its path finder with its profile and runs the computer
// turn (BoardPawnComputer.cpp) and its card, outfit, date and shop decisions (ComputerItems.cpp).
//
// The walking figure, the step history, the portrait doll and the human turn machine are added to
// this class by the pawns' own work. Until the human turn exists, a human's started turn ends in
// the pawn's next update, counting its turn counters down as a turn's end does. Until the walking
// figure exists, a step puts the pawn on the next cell at once and counts as arrived in the next
// update. The portrait operations keep what they are given and show nothing yet.
#include "board/BoardGeometry.h"
#include "board/PathFinder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_ScenarioDig;
class C_UiTemplateSprite;

class C_BoardPawn
{
public:
    // Human phase when no human turn runs, computer phase when no computer turn runs.
    static constexpr uint32_t kHumanIdle = 5;
    static constexpr uint32_t kComputerIdle = 8;
    // Added to a cell's box corner to get the figure's drawing point.
    static constexpr double kOriginX = -14;
    static constexpr double kOriginY = -78;

    C_BoardPawn();
    ~C_BoardPawn();
    C_BoardPawn(const C_BoardPawn&) = delete;
    C_BoardPawn& operator=(const C_BoardPawn&) = delete;

    // The top-left corner of a cell's box in map pixels.
    static board::MapPoint CellToPixel(double row, double column);

    // ---- set-up ----
    void SetIndex(int i) { index = i; }
    int GetIndex() const { return index; }
    void SetDialogueBox(C_ScenarioDig* box) { p_DialogueBox = box; }
    void SetComputer(bool on) { computer = on ? 1 : 0; }
    bool IsComputer() const { return computer != 0; }
    // The computer profile (0-3) whose weights steer this player, "data/ai/AI_" + n + ".bin" of
    // the world's folder.
    void LoadAi(int n);
    int GetAiProfile() const { return computer ? pathFinder.GetAiNumber() + 1 : 0; }
    C_PathFinder& GetPathFinder() { return pathFinder; }
    // "SD_" / "SH_" + the number with leading zeros to three places + ".txt"; the body number also
    // gives the colour slot (number mod 4).
    void LoadBodySprite(int n);
    void LoadHairSprite(int n);
    static std::string SpriteKey(const char* prefix, int n);
    int GetColour() const { return colourSlot; }

    // ---- portrait (the doll is drawn once it exists) ----
    void SetPortraitSlot(int slot) { portraitSlot = slot; }
    void LoadPortrait(int kind, const int parts[5], int clothes);
    void LoadSmallPortrait(int profile) { smallPortrait = profile; }
    void SetPortraitClothes(int look) { portraitClothes = look; }
    void SlidePortraitIn() {}
    void SlidePortraitOut() {}
    void DrawPortrait() {}

    // ---- placement ----
    // Puts the figure on (row, column) at once, without walking.
    void PlaceOnCell(double row, double column);
    const board::MapPoint& GetCell() const { return cell; }
    int GetCellIndex() const;
    const board::MapPoint& GetPixelPosition() const { return pixel; }
    void SetStackSlot(uint32_t s);
    uint32_t GetStackSlot() const { return stackSlot; }
    const board::MapPoint& GetStackOffset() const { return stackOffset; }
    void SetDestination(int row, int column) { destination = {double(row), double(column)}; }
    const board::MapPoint& GetDestination() const { return destination; }
    // 0-3 standing facing a direction, 4-7 walking in direction state - 4.
    void SetAnimationState(uint32_t s);
    uint32_t GetAnimationState() const { return animationState; }

    // ---- counters ----
    // The next roll gives n (0: the dice), or uses n dice.
    void SetFixedRoll(uint32_t n) { fixedRoll = n; }
    void SetDiceCount(uint32_t n) { diceCount = n; }
    void SetFixedRollTurns(uint32_t value, uint32_t turns);
    void SetNoItemTurns(uint32_t n) { noItemTurns = n; }
    // During this pawn's own turn one more, since the end of this very turn counts one down.
    void SetRestTurns(uint32_t n);
    // As stored in a save, without that rule.
    void RestoreRestTurns(uint32_t n) { restTurns = n; }
    void RestoreFixedRollTurns(uint32_t n) { fixedRollTurns = n; }
    void CountDownTurnCounters();
    uint32_t GetRestTurns() const { return restTurns; }
    uint32_t GetNoItemTurns() const { return noItemTurns; }
    uint32_t GetFixedRollTurns() const { return fixedRollTurns; }
    uint32_t GetFixedRollValue() const { return fixedRollValue; }
    uint32_t GetFixedRoll() const { return fixedRoll; }
    uint32_t GetDiceCount() const { return diceCount; }

    // ---- turn ----
    void StartTurn();
    bool IsTurnDone() const { return turnDone != 0; }
    // The human turn's phase (0 for a computer player); 1 waits for the roll.
    uint32_t GetHumanPhase() const { return computer ? 0 : humanPhase; }
    void SetHumanPhase(uint32_t phase) { humanPhase = phase; }
    uint32_t GetComputerPhase() const { return computerPhase; }
    bool IsChoosingDirection() const { return arrowsShown != 0; }
    void SetChoosingDirection(bool on) { arrowsShown = on ? 1 : 0; }
    // The screen point of the current cell's box, refreshed by Draw while the arrows are shown.
    const board::MapPoint& GetArrowOrigin() const { return arrowOrigin; }
    bool IsStepCounterShown() const { return stepCounterShown != 0; }
    void ShowStepCounter(bool on) { stepCounterShown = on ? 1 : 0; }
    uint32_t GetRemainingSteps() const { return rolled > walked ? rolled - walked : 0; }
    void SetSteps(uint32_t rolledSteps, uint32_t walkedSteps);

    // ---- computer turn (BoardPawnComputer.cpp, ComputerItems.cpp) ----
    // Chance (p): RandomInt (0, 100) <= p, as signed numbers.
    static bool Chance(int32_t p);
    void UpdateComputerTurn();
    void ChooseGoal();
    // Counted steps: the stop cells of the found path, start and end included, less 1; 10000 for
    // (0, 0) and when no path is found.
    uint32_t MeasureTo(int row, int column);
    void MeasureToDestination();
    void MeasureToGoal();
    void RollForComputer();
    bool PlanPath(int row, int column);
    void FollowPath();
    void WalkOn();
    void ComputerEnterCell();
    void ComputerChangeOutfit();
    void ComputerUseItems();
    // False (and nothing booked) when no partner likes this player yet or no place is free.
    bool BookDate();
    void ComputerShop();
    void ShowAppointmentIcons();
    void ClearAppointmentIcons();
    bool IsAppointmentPlace(int cell) const;
    // One step in direction d over n cells (see the class comment).
    void StartWalk(uint32_t d, uint32_t n);
    void SetComputerPhase(uint32_t phase);

    struct ComputerState
    {
        uint8_t entered = 0;
        uint8_t followingPath = 0;
        uint8_t itemUsed = 0;
        uint8_t overshootCounted = 0;
        uint8_t goalReached = 0;
        uint8_t meetingPending = 0;
        uint8_t arrivalMessagePending = 0;
        int32_t meetingPartner = 0;
        uint32_t distanceToDestination = 0;
        uint32_t distanceToTarget = 0;
        uint32_t distanceToGoal = 0;
        board::MapPoint target;
        board::MapPoint goal;
        uint32_t appointmentCount = 0;
        uint32_t overshootCount = 0;
        std::vector<int> freePlaces;
        // Cell indexes, the next cell last.
        std::vector<int> path;
        std::vector<int> playersHere;
        // The date booked last (for the message): partner and place.
        int32_t bookedPartner = -1;
        int32_t bookedPlace = -1;
    };
    ComputerState& Computer() { return ai; }
    const ComputerState& Computer() const { return ai; }
    uint32_t GetWalked() const { return walked; }
    uint32_t GetRolled() const { return rolled; }

    // ---- per frame ----
    void Update();
    // At the pixel position less the view; standing figures add their stacking offset.
    void Draw(const board::MapPoint& view);

private:
    void UpdateStacking(float elapsed);
    void UpdateWalk();
    void UpdateTurn();
    void ComputerLanding(bool entry);
    void ShowText(const std::string& text);
    std::string OwnName() const;
    std::string Text(int id) const;
    bool IsBoxClosed() const;

    uint8_t turnDone = 0;
    uint8_t arrowsShown = 0;
    uint8_t computer = 0;
    uint8_t stepCounterShown = 0;
    int32_t colourSlot = 0;
    uint32_t noItemTurns = 0;
    uint32_t fixedRollTurns = 0;
    uint32_t fixedRollValue = 1;
    uint32_t restTurns = 0;
    int32_t index = 0;
    uint32_t fixedRoll = 0;
    uint32_t diceCount = 1;
    uint32_t walked = 0;
    uint32_t rolled = 0;
    uint32_t animationState = 0;
    uint32_t stackSlot = 0;
    float lastMoveTime = 0;
    float frameTime = 0;
    float stepPeriod = 1.0f / 60.0f;
    uint32_t computerPhase = kComputerIdle;
    uint32_t humanPhase = kHumanIdle;
    // A started turn not yet handed back (see the class comment).
    uint8_t turnRunning = 0;
    board::MapPoint pixel;
    board::MapPoint cell;
    board::MapPoint arrowOrigin;
    board::MapPoint destination;
    board::MapPoint stackOffset;
    C_ScenarioDig* p_DialogueBox = nullptr;
    std::unique_ptr<C_UiTemplateSprite> p_Body;
    std::unique_ptr<C_UiTemplateSprite> p_Hair;
    C_PathFinder pathFinder;
    ComputerState ai;
    // The step under way until the walking figure exists: the cell it ends on, arrived next update.
    uint8_t stepPending = 0;
    // Cells walked on past the end of this move's path.
    uint32_t walkedOn = 0;
    int32_t portraitSlot = 0;
    int32_t portraitKind = 0;
    int32_t portraitParts[5] = {};
    int32_t portraitClothes = 0;
    int32_t smallPortrait = 0;
};
