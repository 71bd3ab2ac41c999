/*
 * Forwards the in-game state's calls to the scenario stage, the mini-game host and the installed
 * screen factories. The held stage is the only state kept here: it is null before HoldStage and
 * after DeleteStage, and updating or drawing it then does nothing. The host is looked up on each
 * call. A new screen belongs to the caller, who gets null when no factories are installed.
 */
#include "board/ScenarioParts.h"

#include "board/ScenarioScreens.h"

#include "minigames/SmallGameHost.h"
#include "stage/ScenarioStage.h"

namespace {

class C_EngineScenarioParts final : public C_ScenarioParts
{
public:
    // The pointer is raw, yet DeleteStage destroys what it points to, so nothing else may use this
    // instance after that.
    void HoldStage() override { p_Stage = C_ScenarioStage::GetInstance(); }
    bool IsStageHeld() const override { return p_Stage != nullptr; }
    void UpdateStage() override
    {
        if (p_Stage) p_Stage->Update();
    }
    bool StageHoldsScene() const override { return p_Stage && p_Stage->HoldsScene(); }
    void DrawStage() override
    {
        if (p_Stage) p_Stage->Draw();
    }
    void DeleteStage() override
    {
        delete p_Stage;
        // Clearing it makes IsStageHeld false and turns a second DeleteStage into a harmless
        // delete of null.
        p_Stage = nullptr;
    }

    void StartMiniGame(int game) override { C_SmallGameHost::GetInstance()->Start(game); }
    void SetDuelAgainstComputer(bool on) override
    {
        C_SmallGameHost::GetInstance()->SetDuelAgainstComputer(on);
    }
    void UpdateMiniGame() override { C_SmallGameHost::GetInstance()->Update(); }
    void RenderMiniGame() override { C_SmallGameHost::GetInstance()->Render(); }
    bool IsMiniGameIdle() override { return C_SmallGameHost::GetInstance()->IsIdle(); }
    int FinishMiniGame() override { return C_SmallGameHost::GetInstance()->Finish(); }

    // The screens the game's composition installed.
    std::unique_ptr<C_MainPanel> MakeMainPanel() override
    {
        return Screens() ? Screens()->MakeMainPanelScreen() : nullptr;
    }
    std::unique_ptr<C_ScenarioPopup> MakeCardRoulette() override
    {
        return Screens() ? Screens()->MakeCardRouletteScreen() : nullptr;
    }
    std::unique_ptr<C_ScenarioPopup> MakeDiscardDialog(int offer) override
    {
        return Screens() ? Screens()->MakeDiscardScreen(offer) : nullptr;
    }
    std::unique_ptr<C_ScenarioPopup> MakeCharacterPick(const int32_t slots[3]) override
    {
        return Screens() ? Screens()->MakeCharacterPickScreen(slots) : nullptr;
    }
    std::unique_ptr<C_ScenarioPopup> MakeDateChoice() override
    {
        return Screens() ? Screens()->MakeDateChoiceScreen() : nullptr;
    }

private:
    // Not cached, so the factories are found however late they are installed.
    static C_ScenarioScreens* Screens() { return C_ScenarioScreens::Get(); }

    C_ScenarioStage* p_Stage = nullptr;
};

} // namespace

C_ScenarioParts& C_ScenarioParts::Engine()
{
    static C_EngineScenarioParts engine;
    return engine;
}
