#pragma once
// Page 2 of the new-game setup (menu 13), after each human's profile: the new character's nine
// bonus points over its six base stats.
#include "stage/BonusPoints.h"

class C_MenuOfBonus : public C_BonusPoints
{
public:
    // Starts again from the current party member's base stats.
    void Reset();
    // The shared background first, then the page.
    void Draw();
};
