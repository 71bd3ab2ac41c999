// The menu screens the in-game state opens, as the game installs them for the board.
#include "game/GameParts.h"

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
    // Forwards its arguments to the screen's own constructor, so one wrapper serves screens made
    // without arguments and the date screen, which is made with false.
    template <class... Args> explicit C_PopupOf(Args&&... args) : screen(std::forward<Args>(args)...) {}
    int Update() override { return screen.Update(); }
    void Draw() override { screen.Draw(); }
    // Public because the factories below must set the screen up before the pop-up is returned as a
    // C_ScenarioPopup.
    Screen screen;
};

class C_GameScenarioScreens final : public C_ScenarioScreens
{
public:
    // Needs no C_PopupOf: C_MenuOfMain converts to C_MainPanel by itself.
    std::unique_ptr<C_MainPanel> MakeMainPanelScreen() override { return std::make_unique<C_MenuOfMain>(); }

    std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen() override
    {
        return std::make_unique<C_PopupOf<C_MenuOfCard>>();
    }

    std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int offer) override
    {
        auto popup = std::make_unique<C_PopupOf<C_MenuOfDiscard>>();
        popup->screen.SetOffer(offer);
        return popup;
    }

    // The 3 is not enforced, since an array parameter is a plain pointer: the caller must pass at
    // least three readable entries.
    std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t slots[3]) override
    {
        auto popup = std::make_unique<C_PopupOf<C_MenuOfTarget>>();
        popup->screen.SetCandidates(slots[0], slots[1], slots[2]);
        return popup;
    }

    std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen() override
    {
        return std::make_unique<C_PopupOf<C_MenuOfDate>>(false);
    }
};

} // namespace

C_ScenarioScreens& GameScenarioScreens()
{
    // Made on the first call and shared afterwards; it has no fields, and each screen it makes
    // belongs to the caller.
    static C_GameScenarioScreens screens;
    return screens;
}
