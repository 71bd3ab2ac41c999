#pragma once
// The factories of the screens the in-game state opens: the main panel (over the board in mode 0)
// and the pop-up screens of modes 4 to 7, all of them menu screens. The menus stand above the board,
// so the game's composition implements these and installs them at start-up; with none installed the
// engine's parts have no screens to open (each is null).
#include "board/ScenarioParts.h"
#include "engine/Installable.h"

class C_ScenarioScreens : public C_Installable<C_ScenarioScreens>
{
public:
    virtual ~C_ScenarioScreens() = default;

    virtual std::unique_ptr<C_MainPanel> MakeMainPanelScreen() = 0;
    // Mode 4: the roulette of the map event at the current player's cell; its result is the card
    // won, -1 when the spot has no card.
    virtual std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen() = 0;
    // Mode 5: the item `offer` for a full card page; any result closes it.
    virtual std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int offer) = 0;
    // Mode 6: a human picks one of up to three party slots; the result is the slot + 1.
    virtual std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t slots[3]) = 0;
    // Mode 7: a partner and a date place (with a back button); the result is
    // partner x 65536 + place + 1.
    virtual std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen() = 0;
};
