#pragma once
// Stage screen 2: the current member spreads nine bonus points over the six base stats and
// confirms; the points then go onto the member's base stats. The page, its hit map and its
// drawing are the new-game bonus page's.
#include "stage/BonusPoints.h"
#include "stage/StageSubScreen.h"

class C_StageBonus : public C_StageSubScreen
{
public:
    // Takes the current member's base stats as they are now.
    C_StageBonus();
    ~C_StageBonus() override;

    // 0 while open, -1 once confirmed.
    int Update() override;
    void Draw() override;

private:
    C_BonusPoints points;
};
