#pragma once
// The controls page's tables, one for each kind of screen, and which kind the screen at hand is.
#include "Ui/ControlsPage.h"

enum class E_ControlsScreen
{
    Board,
    Walk,
    Stage,
    Menus,
    Catching,    // mini-game 1
    HiddenItems, // 2
    Differences, // 3
    Quiz,        // 4
    Sums,        // 5
    Duel,        // 6
};

// The bindings of a kind of screen; the controller's column is read off `layout`.
std::vector<S_ControlsBinding> ControlsBindings(E_ControlsScreen screen);
S_ControlsSheet ControlsSheet(E_ControlsScreen screen, const C_PadLayout& layout);
// The layout the screens of a kind claim (a choice on the stage claims one of its own, which
// differs only in A not being the left button).
const C_PadLayout& ControlsLayout(E_ControlsScreen screen);
// The kind of the screen at hand, and whether it has a page (the videos have none), judged by the
// game's state, the in-game mode and the layout the last poll read the controllers by.
bool ScreenAtHand(E_ControlsScreen& screen);
