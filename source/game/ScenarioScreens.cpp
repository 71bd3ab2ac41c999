#include "board/ScenarioScreens.h"

#include "menus/MenuOfCard.h"
#include "menus/MenuOfDate.h"
#include "menus/MenuOfDiscard.h"
#include "menus/MenuOfMain.h"
#include "menus/MenuOfTarget.h"

namespace {

// A menu screen as the in-game state's pop-up.
template <class Screen> class C_PopupOf final : public C_ScenarioPopup
{
public:
    template <class... Args> explicit C_PopupOf(Args&&... args) : screen(std::forward<Args>(args)...) {}
    int Update() override { return screen.Update(); }
    void Draw() override { screen.Draw(); }
    Screen screen;
};

} // namespace

std::unique_ptr<C_MainPanel> MakeMainPanelScreen()
{
    return std::make_unique<C_MenuOfMain>();
}

std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen()
{
    return std::make_unique<C_PopupOf<C_MenuOfCard>>();
}

std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int offer)
{
    auto popup = std::make_unique<C_PopupOf<C_MenuOfDiscard>>();
    popup->screen.SetOffer(offer);
    return popup;
}

std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t slots[3])
{
    auto popup = std::make_unique<C_PopupOf<C_MenuOfTarget>>();
    popup->screen.SetCandidates(slots[0], slots[1], slots[2]);
    return popup;
}

std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen()
{
    return std::make_unique<C_PopupOf<C_MenuOfDate>>(false);
}
