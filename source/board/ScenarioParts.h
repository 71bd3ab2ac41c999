#pragma once
// What the in-game state routes its frames to besides the board: the scenario stage, the mini-game
// host, the main panel and the four pop-up screens over the board. The game uses the engine's own
// parts (ScenarioParts.cpp; the screens come from the factories the game installs, ScenarioScreens.h);
// tests install theirs.
#include "engine/Installable.h"
#include "world/WorldLinks.h"

#include <cstdint>
#include <memory>

// A pop-up screen of the in-game state (card roulette, make-room dialog, character pick, date
// choice): alive only while its mode lasts.
class C_ScenarioPopup
{
public:
    virtual ~C_ScenarioPopup() = default;
    // 0 while the screen stays open, then its result; -1 means closed without a choice.
    virtual int Update() = 0;
    virtual void Draw() = 0;
};

// The head-up panel over the board, one per play-through; it is also the world's panel link.
class C_MainPanel : public C_PanelLink
{
public:
    virtual void Update() = 0;
    virtual void Draw() = 0;
};

class C_ScenarioParts : public C_Installable<C_ScenarioParts>
{
public:
    virtual ~C_ScenarioParts() = default;

    // ---- the scenario stage, held by the in-game state while it shows scripts ----
    // Holds the stage, making it when there is none.
    virtual void HoldStage() = 0;
    virtual bool IsStageHeld() const = 0;
    virtual void UpdateStage() = 0;
    virtual void DrawStage() = 0;
    // While the held stage makes the scene wait (its history of the lines open) the scripts wait.
    virtual bool StageHoldsScene() const { return false; }
    // Deletes the held stage (nothing when none is held).
    virtual void DeleteStage() = 0;

    // ---- the mini-game host ----
    virtual void StartMiniGame(int game) = 0;
    virtual void SetDuelAgainstComputer(bool againstComputer) = 0;
    virtual void UpdateMiniGame() = 0;
    virtual void RenderMiniGame() = 0;
    virtual bool IsMiniGameIdle() = 0;
    virtual int FinishMiniGame() = 0;

    // ---- the screens (null when there is no such screen) ----
    virtual std::unique_ptr<C_MainPanel> MakeMainPanel() = 0;
    virtual std::unique_ptr<C_ScenarioPopup> MakeCardRoulette() = 0;
    virtual std::unique_ptr<C_ScenarioPopup> MakeDiscardDialog(int offer) = 0;
    virtual std::unique_ptr<C_ScenarioPopup> MakeCharacterPick(const int32_t slots[3]) = 0;
    virtual std::unique_ptr<C_ScenarioPopup> MakeDateChoice() = 0;

    // The engine's own.
    static C_ScenarioParts& Engine();
};
