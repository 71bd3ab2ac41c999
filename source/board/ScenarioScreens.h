#pragma once
// The factories of the screens the in-game state opens: the main panel (over the board in mode 0)
// and the pop-up screens of modes 4 to 7, all of them menu screens.
#include "board/ScenarioParts.h"

std::unique_ptr<C_MainPanel> MakeMainPanelScreen();
// Mode 4: the roulette of the map event at the current player's cell; its result is the card won,
// -1 when the spot has no card.
std::unique_ptr<C_ScenarioPopup> MakeCardRouletteScreen();
// Mode 5: the item `offer` for a full card page; any result closes it.
std::unique_ptr<C_ScenarioPopup> MakeDiscardScreen(int offer);
// Mode 6: a human picks one of up to three party slots; the result is the slot + 1.
std::unique_ptr<C_ScenarioPopup> MakeCharacterPickScreen(const int32_t slots[3]);
// Mode 7: a partner and a date place (with a back button); the result is
// partner x 65536 + place + 1.
std::unique_ptr<C_ScenarioPopup> MakeDateChoiceScreen();
