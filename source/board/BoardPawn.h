#pragma once
// One player on the town map, owned by the board world: the cell it stands on, its figure walking
// from cell to cell, the slot it slides to when it shares a cell, the counters that cards and events
// put on it, the modifiers of its next roll, the step history that lets a human take steps back,
// its portrait doll, and the two turn machines (the human one in BoardPawnHuman.cpp, the computer
// one in BoardPawnComputer.cpp, with its card, outfit, date and shop decisions in ComputerItems.cpp,
// steered by the profile in its path finder). Nothing runs on its own: the board world updates every pawn
// once a frame and draws it.
#include "board/BoardGeometry.h"
#include "board/PathFinder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_BoardWorld;
class C_GameWorld;
class C_PortraitDoll;
class C_ScenarioDig;
class C_UiTemplateSprite;

class C_BoardPawn
{
public:
    // Human phase when no human turn runs, computer phase when no computer turn runs.
    static constexpr uint32_t kHumanIdle = 5;
    static constexpr uint32_t kComputerIdle = 8;
    // Auto-walk direction meaning "the move does not go on by itself".
    static constexpr uint32_t kNoDirection = 5;
    // Added to a cell's box corner to get the figure's drawing point.
    static constexpr double kOriginX = -14;
    static constexpr double kOriginY = -78;
    // Seconds a turn message stays in the dialogue box.
    static constexpr float kMessageSeconds = 10.0f;

    C_BoardPawn();
    ~C_BoardPawn();
    C_BoardPawn(const C_BoardPawn&) = delete;
    C_BoardPawn& operator=(const C_BoardPawn&) = delete;

    // The top-left corner of a cell's box in map pixels (row and column truncated).
    static board::MapPoint CellToPixel(double row, double column);
    // True when both rows and both columns are equal.
    static bool IsSameCell(const board::MapPoint& a, const board::MapPoint& b);

    // ---- set-up ----
    // Back to a fresh pawn's turn state: no sprites, a new doll, colour slot 0, the turn counters,
    // roll modifiers, phases, flags and stacking offset as at creation, and a fresh computer
    // state. The player index, the cell and pixel position, the destination, the stacking slot,
    // the walk timing, the step histories, the path finder and the dialogue box keep their values.
    void Init();
    void SetIndex(int i) { index = i; }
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
    void ReleaseSprites();

    // ---- portrait doll ----
    C_PortraitDoll* GetPortraitDoll() const { return p_Doll.get(); }
    void SetPortraitSlot(int slot);
    // A human's dressed portrait: kind 0 or 1 and its looks (hair, face, eyebrows, nose, mouth).
    void LoadPortrait(int kind, const int parts[5], int clothes);
    // A computer's small portrait of its profile 1-4.
    void LoadSmallPortrait(int profile);
    void SetPortraitClothes(int look);
    void SlidePortraitIn();
    void SlidePortraitOut();
    void DrawPortrait();

    // ---- placement and motion ----
    // Puts the figure on (row, column) at once, without walking; the facing stays.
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
    bool IsWalking() const { return animationState >= 4; }
    // One walk step of `cells` cells in direction d (0-3). A figure already walking on its own (not
    // along a path nor in a human's step mode) is not redirected; d above 3 or 0 cells do nothing.
    void StartWalk(uint32_t d, uint32_t cells);

    // ---- counters and roll modifiers ----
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
    // The text that tells the rest turns left: 64 for one, 65 for two, and so on.
    int GetRestText() const;
    uint32_t GetNoItemTurns() const { return noItemTurns; }
    uint32_t GetFixedRollTurns() const { return fixedRollTurns; }
    uint32_t GetFixedRollValue() const { return fixedRollValue; }
    uint32_t GetFixedRoll() const { return fixedRoll; }
    uint32_t GetDiceCount() const { return diceCount; }

    // ---- turn ----
    // Starts the pawn's turn machine at phase 0.
    void StartTurn();
    bool IsTurnDone() const { return turnDone != 0; }
    // The human turn's phase (0 for a computer player); 1 waits for the roll.
    uint32_t GetHumanPhase() const { return computer ? 0 : humanPhase; }
    uint32_t GetComputerPhase() const { return computerPhase; }
    // Puts the human machine in `phase` without its entry work (a turn restored or set up by hand).
    void SetHumanPhase(uint32_t phase) { humanPhase = phase; }
    bool IsChoosingDirection() const { return arrowsShown != 0; }
    void SetChoosingDirection(bool on) { arrowsShown = on ? 1 : 0; }
    // The screen point of the current cell's box, refreshed by Draw while the arrows are shown.
    const board::MapPoint& GetArrowOrigin() const { return arrowOrigin; }
    bool IsStepCounterShown() const { return stepCounterShown != 0; }
    void ShowStepCounter(bool on) { stepCounterShown = on ? 1 : 0; }
    uint32_t GetRemainingSteps() const { return rolled > walked ? rolled - walked : 0; }
    uint32_t GetRolled() const { return rolled; }
    uint32_t GetWalked() const { return walked; }
    void SetSteps(uint32_t rolledSteps, uint32_t walkedSteps);
    // Other players on the landing cell, in index order (the human turn's meeting question).
    const std::vector<int32_t>& GetPlayersHere() const { return playersHere; }

    // ---- step history of a human move ----
    // The player commits a step from the current cell (the figure stands).
    void RecordStep();
    // Takes the last committed step back: the figure jumps to where it was committed, with the
    // facing and walked count of that moment. Nothing when no step is recorded.
    void UndoStep();
    size_t GetRecordedSteps() const { return cellHistory.size(); }
    // Shows the arrows of the walkable directions; the way back gets the back arrow unless `fresh`.
    void RefreshArrows(bool fresh);

    // ---- appointment icons of the date places ----
    void ShowAppointmentIcons();
    void ClearAppointmentIcons();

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
    // Also called by the walking on every arrival while a path is followed.
    void FollowPath();
    void WalkOn();
    void ComputerEnterCell();
    void ComputerChangeOutfit();
    void ComputerUseItems();
    // False (and nothing booked) when no partner likes this player yet or no place is free.
    bool BookDate();
    void ComputerShop();
    bool IsAppointmentPlace(int cell) const;
    // Enters `phase` of the computer turn; its entry work runs in the next update.
    void SetComputerPhase(uint32_t phase);
    bool IsFollowingPath() const { return followingPath != 0; }
    bool IsMeetingPending() const { return meetingPending != 0; }

    // What only the computer turn keeps.
    struct ComputerState
    {
        uint8_t itemUsed = 0;
        uint8_t overshootCounted = 0;
        uint8_t goalReached = 0;
        uint8_t arrivalMessagePending = 0;
        int32_t meetingPartner = 0;
        uint32_t distanceToDestination = 0;
        uint32_t distanceToTarget = 0;
        uint32_t distanceToGoal = 0;
        uint32_t appointmentCount = 0;
        uint32_t overshootCount = 0;
        board::MapPoint target;
        board::MapPoint goal;
        std::vector<int> freePlaces;
        // Cell indexes, the next cell last.
        std::vector<int> path;
        // The date booked last (for the message): partner and place.
        int32_t bookedPartner = -1;
        int32_t bookedPlace = -1;
        // Cells walked on past the end of this move's path.
        uint32_t walkedOn = 0;
    };
    ComputerState& Computer() { return ai; }
    const ComputerState& Computer() const { return ai; }

    // ---- per frame ----
    // Walking and stacking, then the turn machine.
    void Update();
    // At the pixel position less the view; standing figures add their stacking offset.
    void Draw(const board::MapPoint& view);

private:
    void UpdateWalking();
    void UpdateStacking(float elapsed);
    float WalkFactor() const;
    C_BoardWorld* Board() const;
    C_GameWorld* Game() const;
    // Both turns: the step egg rolls the dice count, or the fixed roll (a card's fixed-roll turns
    // give their value); the modifiers are used up.
    void RollDice();
    // Both turns: turn done, the turn counters count down, the appointment icons go.
    void EndTurn();

    // The human turn (BoardPawnHuman.cpp).
    void UpdateHumanTurn();
    void ChooseStep();
    void AutoWalk();
    void HumanStart();
    void HumanWaitForRoll();
    void HumanRoll();
    void HumanChooseSteps();
    void HumanLanding();
    void HumanEnd();
    void EnterHumanPhase(uint32_t phase);
    void SetPanelSlide(bool in);
    bool IsDialogueOpen() const;

    // The computer turn (BoardPawnComputer.cpp).
    void ComputerLanding(bool entry);
    void ShowText(const std::string& text);
    std::string OwnName() const;
    std::string Text(int id) const;
    bool IsBoxClosed() const;

    std::unique_ptr<C_PortraitDoll> p_Doll;
    uint8_t meetingPending = 0;
    uint8_t turnDone = 0;
    uint8_t arrowRefreshRequest = 0;
    uint8_t arrowsShown = 0;
    uint8_t computer = 0;
    uint8_t stepMode = 0;
    uint8_t followingPath = 0;
    uint8_t computerPhaseEntered = 0;
    uint8_t humanPhaseEntered = 0;
    uint8_t stepCounterShown = 0;
    uint8_t landingMessagePending = 0;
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
    uint32_t cellsPerWalkStep = 1;
    uint32_t animationState = 0;
    uint32_t autoWalkDirection = kNoDirection;
    uint32_t stackSlot = 0;
    float lastMoveTime = 0;
    float frameTime = 0;
    float stepPeriod = 1.0f / 60.0f;
    float messageTime = kMessageSeconds;
    C_GameWorld* p_Game = nullptr;
    uint32_t computerPhase = kComputerIdle;
    uint32_t humanPhase = kHumanIdle;
    board::MapPoint originOffset{kOriginX, kOriginY};
    board::MapPoint pixel;
    board::MapPoint stepStart;
    board::MapPoint cell;
    board::MapPoint arrowOrigin;
    board::MapPoint destination;
    board::MapPoint stackOffset;
    C_ScenarioDig* p_DialogueBox = nullptr;
    std::unique_ptr<C_UiTemplateSprite> p_Body;
    std::unique_ptr<C_UiTemplateSprite> p_Hair;
    std::vector<int32_t> directionHistory;
    std::vector<uint32_t> walkedHistory;
    std::vector<board::MapPoint> cellHistory;
    std::vector<int32_t> playersHere;
    C_PathFinder pathFinder;
    ComputerState ai;
};
