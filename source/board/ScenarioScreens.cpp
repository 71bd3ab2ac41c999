/*
 * Builds the main panel as a roll panel, while the four pop-up factories share one class that
 * draws nothing and reports -1, closed without a choice, from its first Update. The offer and the
 * slots are therefore ignored.
 */
#include "board/ScenarioScreens.h"

#include "board/RollPanel.h"

namespace {

class C_ClosedPopup final : public C_ScenarioPopup
{
public:
    int Update() override { return -1; }
    void Draw() override {}
};

} // namespace

std::unique_ptr<C_MainPanel> MakeMainPanelScreen()
{
    return std::make_unique<C_RollPanel>();
}

std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen()
{
    return std::make_unique<C_ClosedPopup>();
}

std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int)
{
    return std::make_unique<C_ClosedPopup>();
}

std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t*)
{
    return std::make_unique<C_ClosedPopup>();
}

std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen()
{
    return std::make_unique<C_ClosedPopup>();
}
