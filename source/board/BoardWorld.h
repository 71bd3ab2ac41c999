#pragma once
// The board scene of the in-game state: the 7200 cells of the town map, the players' pawns, the
// dialogue box of the world's messages, the card on display, the camera over the map and the turn
// sequencer that runs a play-through. One instance, made on first use and deleted by the in-game
// state; while it exists it is the world's board link.
#include "board/BoardGeometry.h"
#include "board/PathFinder.h"
#include "board/RhombusBlock.h"

#include "world/WorldLinks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_BoardPawn;
class C_PortraitDoll;
class C_BoardMiniMap;
class C_BoardStepEgg;
class C_GameWorld;
class C_ScenarioDig;
class C_UiTemplateSprite;

class C_BoardWorld : public C_BoardLink, public C_MapLink
{
public:
    static constexpr int kPlaces = 13;
    static constexpr int kHeads = 12;
    static constexpr int kMaxPlayers = 4;
    static constexpr double kFollowX = -336;
    static constexpr double kFollowY = -197;
    static constexpr float kCardSeconds = 2.0f;
    static constexpr float kMessageSeconds = 10.0f;
    static constexpr const char* kBoardMusic = "1011.mp3";
    // The map files' folder in the data folder.
    static constexpr const char* kMapFolder = "data/MapInfo/";

    // Sequencer states.
    enum
    {
        kOpening = 0,
        kTurns = 1,
        kCycleEnd = 2,
    };

    struct CellRC
    {
        int row = 0;
        int column = 0;
    };

    // The board, made on first call.
    static C_BoardWorld* GetInstance();
    // The board if one exists, else null.
    static C_BoardWorld* PeekInstance();

    C_BoardWorld();
    ~C_BoardWorld() override;
    C_BoardWorld(const C_BoardWorld&) = delete;
    C_BoardWorld& operator=(const C_BoardWorld&) = delete;

    // ---- start, resume, frame ----
    // A new game's first start, for the year of play 1-3 (nothing when the board already runs).
    void Start(int period);
    // Rebuilds the board from a save's board record and resumes the saved player's turn. The loader
    // has checked the record by the same rule (CheckSaveRecord); one that does not fit the party or
    // the map still changes nothing but a console line.
    void RestoreFromSave(const std::vector<int32_t>& record) override;
    // The save format's one check of a board record (CheckBoardRecord) for the world's party and
    // current slot, on this board's map (which it reads here if the board has not read it before):
    // why the board cannot take it, empty when it can.
    std::string CheckSaveRecord(const std::vector<int32_t>& record);
    std::vector<int32_t> BuildSaveRecord() override;
    void ReleaseObjects();
    // Once a frame from the in-game state; both do nothing until the board runs.
    void Update();
    void Draw();

    // ---- players ----
    // n new pawns (indexes 0 to n - 1) on cell (62, 27), each with the board's dialogue box.
    void CreatePlayers(int n);
    // Controller 0 human, else the computer of profile controller - 1; colour 0-3; kind 0 or 1;
    // parts p1-p5 are the character's looks 0, 2, 1, 3, 4, each + 1.
    void SetupPlayer(int i, int controller, int colour, int kind, const int parts[5], int clothes);
    // Sets up player i from party slot i: its controller, colour, kind and looks.
    void SetupPlayerFromParty(int i, int clothes);
    void SetPlayerClothes(int slot, int look) override;
    int GetPlayerAiProfile(int slot) override;
    C_PortraitDoll* GetPlayerDoll(int slot) override;
    // Stacking slots for pawns that share a cell.
    void RegroupPawns();
    // The players whose pawns stand on `at` (same row and column), in index order, leaving out
    // player `except` (-1: none).
    std::vector<int32_t> GetPlayersOn(const board::MapPoint& at, int except) const;
    void WarpPlayerToRandomCell(int i);
    void ResetPlayerPosition(int i) override;
    void SetDestination(int row, int column) override;
    void SetPlayerRestTurns(int i, int n) override;
    int GetPlayerRestTurns(int i) override;
    int GetPlayerFixedRollTurns(int i) const;
    int GetPlayerCount() override { return static_cast<int>(pawns.size()); }
    uint32_t GetCurrentPlayer() const { return currentPlayer; }
    C_BoardPawn* GetPawn(int i) const;
    C_BoardPawn* GetCurrentPawn() const { return GetPawn(static_cast<int>(currentPlayer)); }

    // ---- state ----
    int GetPendingAction() const { return cardState; }
    int GetSequencerState() const { return sequencerState; }
    int GetTurnStep() const { return turnStep; }
    // Whether a computer player's turn is on: from its fade in to its fade out.
    bool IsComputerTurn() const;
    // While the player holds Ctrl, a computer player's turn runs this many times as fast (the
    // game's clock), and its messages on the board are hurried.
    static constexpr int kHurriedSpeed = 4;
    bool IsComputerTurnHurried() const;
    bool IsActive() const { return active != 0; }
    bool IsShown() const { return shown != 0; }
    void SetConfirmTextId(int id) { questionText = id; }
    // Whether the board draws (the mini-map covers it while open).
    void SetDrawEnabled(bool on) { shown = on ? 1 : 0; }
    // 1-10 from the adjust page: the walk factor becomes 0.6 to 1.5; other settings leave it.
    void SetSpeedSetting(int s);
    // The walk factor of speed setting s (1-10).
    static float SpeedFactor(int s);
    int GetSpeedSetting() const { return speedSetting; }
    // From the settings file. A factor of 0 or less is ignored: a pawn must always arrive.
    void SetWalkSpeedFactor(float f);
    int GetLastRoulettePlace() const override { return lastRoulettePlace; }
    void SetLastRoulettePlace(int place) override { lastRoulettePlace = place; }
    C_ScenarioDig* GetDialogueBox() const { return p_DialogueBox.get(); }
    C_BoardMiniMap* GetMiniMap() const { return p_MiniMap.get(); }
    CellRC GetPlacePoint(int p) const;
    CellRC GetDestination() const;

    // ---- messages ----
    // The world's composed message, when there is one, in the dialogue box for 10 s; the message is
    // emptied and the main panel slides out.
    void ShowPendingMessage() override;

    // ---- cards on display ----
    // Shows the card's picture for 2 s with its sound; true when the item's own effect may run:
    // no follow-up card was set. A party-wide card that a shield kept from one player answers
    // false though the others took part, and so does a refused damage card or one without a
    // target.
    bool UseItemCard(int item, int user, int target, int value) override;
    // The board's part of the stored card (BoardCards.cpp): rolls, dice, moves, counters, shields.
    void ApplyCardEffect();
    int GetFollowUpCard() const { return followUpCard; }
    // The picture of card 1000 + n: "CARD_" + n in four digits + ".txt".
    void LoadCardSprite(int n);
    int GetCardId() const { return cardId; }
    void SetFollowUpCard(int card) { followUpCard = card; }

    // ---- grid ----
    int NeighbourCell(int row, int column, int direction) const;
    int NeighbourIndex(int cell, int direction) const;
    bool IsCellWalkable(int cell) const override;
    int GetCellType(int cell) const;
    int GetCellValue(int cell) const;
    board::MapPoint GetCellPosition(int cell) const;
    static void PixelToCell(double x, double y, double& row, double& column);
    // Reads the map files once per board.
    void LoadMap();
    const C_RhombusBlock* GetCell(int cell) const;
    const std::vector<CellRC>& GetStopCells() const { return stopCells; }
    // What the route search reads of every cell, filled by LoadMap.
    const board::PathGrid& GetPathGrid() const { return pathGrid; }

    // ---- what the pawns set: arrows, appointment icons ----
    void SetArrowShown(int d, bool on);
    bool IsArrowShown(int d) const;
    C_UiTemplateSprite* GetArrowSprite(int d) const;
    // Arrow animations: 0 normal, 1 normal under the mouse, 2 the way back, 3 the way back under the
    // mouse. The human turn reads them to tell a step back from a step on.
    void SetArrowAnimation(int d, unsigned animation);
    unsigned GetArrowAnimation(int d) const;
    void SetAppointmentIcon(int place, int partner);
    int GetAppointmentIcon(int place) const;

    // ---- camera ----
    const board::MapPoint& GetView() const { return view; }
    void SetView(const board::MapPoint& v) { view = v; }
    bool IsFreeScroll() const { return freeScroll != 0; }
    // Leaves free scrolling (unless `keep`) when the turn moves on.
    void EndFreeScroll(bool keep = false);
    int GetFollowedPlayer() const { return followedPlayer; }

private:
    void UpdateCardDisplay();
    void UpdateSequencer();
    void UpdateOpening();
    void UpdateTurns();
    void UpdateCycleEnd();
    // True once the script queue is empty (one step of it runs).
    bool ScriptsDone();
    void UpdateCamera();
    void SlidePanel(bool in);
    void DrawPawnsOn(int cell);
    void DrawHeads();
    void DrawQuestion();
    void DrawArrows();
    void DrawStepCounter();
    void Note(const std::string& line);

    C_GameWorld* p_World = nullptr;
    std::vector<std::unique_ptr<C_BoardPawn>> pawns;
    std::unique_ptr<C_BoardStepEgg> p_StepEgg;
    std::array<std::unique_ptr<C_UiTemplateSprite>, 4> arrows;
    uint8_t arrowMask = 0;
    std::array<unsigned, 4> arrowAnimations{};
    std::unique_ptr<C_UiTemplateSprite> p_StepSprite;
    std::unique_ptr<C_UiTemplateSprite> p_StepNumber;
    std::array<int32_t, kPlaces> appointmentIcons{};
    std::array<CellRC, kPlaces> placePoints{};
    std::vector<C_RhombusBlock> cells;
    std::vector<CellRC> stopCells;
    board::PathGrid pathGrid = board::PathGrid(board::kCells);
    double destinationRow = 0;
    double destinationColumn = 0;
    uint8_t mapLoaded = 0;
    uint8_t active = 0;
    uint8_t turnStart = 0;
    uint8_t stepEntry = 0;
    uint8_t cardEntry = 0;
    uint8_t freeScroll = 0;
    uint8_t shown = 1;
    std::unique_ptr<C_ScenarioDig> p_DialogueBox;
    int32_t sequencerState = kOpening;
    int32_t openingStep = 0;
    int32_t turnStep = 0;
    int32_t cardState = 0;
    int32_t questionText = 0;
    int32_t period = 1;
    int32_t cardId = 0;
    int32_t followUpCard = 0;
    int32_t cardUser = 0;
    int32_t cardTarget = -1;
    int32_t cardValue = 0;
    uint32_t currentPlayer = 0;
    int32_t speedSetting = 5;
    std::unique_ptr<C_UiTemplateSprite> p_CardSprite;
    std::unique_ptr<C_BoardMiniMap> p_MiniMap;
    std::vector<std::string> spriteKeys;
    std::string mapFolder = kMapFolder;
    board::MapPoint view;
    board::MapPoint followOffset{kFollowX, kFollowY};
    board::MapPoint cardPosition{300, 180};
    uint8_t follow = 0;
    int32_t followedPlayer = 0;
    float clock = 0;
    float scrollPeriod = 1.0f / 60.0f;
    float lastScroll = 0;
    float cardStart = 0;
    float cardDuration = kCardSeconds;
    std::array<std::unique_ptr<C_UiTemplateSprite>, kHeads> heads;
    std::unique_ptr<C_UiTemplateSprite> p_DestinationSign;
    int32_t lastRoulettePlace = 12;
};
