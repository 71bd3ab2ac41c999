#pragma once
// The in-game state (state 5): the whole play-through after the title and the setup. It owns the
// board world and the main panel, holds the scenario stage while scripts play, and routes every
// frame to one of eight modes: 0 the board, 1 the scripts (on the stage, or without one), 2 a
// mini-game, 3 nothing, 4-7 a pop-up screen over the board (card roulette, make-room dialog,
// character pick, date choice). While it exists it is the world's scenario link.
#include "board/ScenarioParts.h"

#include "engine/GameState.h"

#include "world/WorldLinks.h"

#include <cstdint>
#include <memory>

class C_BoardWorld;
class C_GameWorld;

class C_Scenario : public C_GameState, public C_ScenarioLink
{
public:
    enum Mode
    {
        kBoard = 0,
        kScript = 1,
        kMiniGame = 2,
        kNone = 3,
        kCardRoulette = 4,
        kDiscard = 5,
        kCharacterPick = 6,
        kDateChoice = 7,
    };

    // The one in-game state, or null when there is none.
    static C_Scenario* GetInstance();

    C_Scenario();
    ~C_Scenario() override;

    void HandleInput() override;
    void Update() override;
    void Draw() override;

    // 0 deletes the held stage; 1 holds it by the stage rule; 4-7 open their screen (5 with the
    // offered item as `argument`, 6 with the world's three candidate slots).
    void SetMode(int mode, int argument) override;
    int GetMode() const override { return mode; }
    void StartMiniGame(int game) override;
    int GetMiniGame() const { return miniGame; }

    C_BoardWorld* GetBoardWorld() const { return p_Board; }

    // Whether a script of the current player plays on the stage: always for a human; for a computer
    // only scripts 0-999, 1900-1920 and 3601-3655 (the others run without one).
    bool StageRuleAllows() const;

private:
    void SwitchMode(int m);
    void OpenCharacterPick();
    void HoldStageByRule();
    void UpdateScripts();
    void UpdateMiniGame();
    void UpdateCardRoulette();
    void UpdateDiscard();
    void UpdateCharacterPick();
    void UpdateDateChoice();
    void DrawCursor();

    int32_t mode = kScript;
    int32_t miniGame = 0;
    C_BoardWorld* p_Board = nullptr;
    C_GameWorld* p_World = nullptr;
    std::unique_ptr<C_ScenarioPopup> p_CardRoulette;
    std::unique_ptr<C_ScenarioPopup> p_Discard;
    std::unique_ptr<C_ScenarioPopup> p_CharacterPick;
    std::unique_ptr<C_ScenarioPopup> p_DateChoice;
    std::unique_ptr<C_MainPanel> p_MainPanel;
};
