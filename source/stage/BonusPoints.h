#pragma once
// Nine bonus points spread over the six base stats of the current party member and confirmed:
// the sheets and hit map of menu 13, the input and the drawing, shared by the new-game setup's
// bonus page and the scenario stage's bonus screen (which owns one and adds its own frame).
#include "stage/MenuKit.h"

#include <cstdint>

class C_Character;

class C_BonusPoints
{
public:
    static constexpr int kPoints = 9;

    // Makes the sheets and the hit map; Start before the first update.
    C_BonusPoints();
    ~C_BonusPoints();
    C_BonusPoints(const C_BonusPoints&) = delete;
    C_BonusPoints& operator=(const C_BonusPoints&) = delete;

    // Copies the member's base stats 0-5 (shown, not changed until OK); no points given yet.
    void Start(const C_Character* member);
    // 0 while open, -1 once confirmed: then every given point is on the current party member's
    // base stat. A refusal (points left) shows text 151 until its OK.
    int Update();
    // The page, its buttons, the rows and the points left; the message box last.
    void Draw();
    // The digits of `value` 24 pixels apart, the first at (x, y).
    void DrawNumber(int value, double x, double y);

    int GetBonus(int i) const { return bonus[i]; }
    int GetPointsLeft() const { return pointsLeft; }
    int GetHovered() const { return hovered; }
    bool IsBoxOpen() const { return box.IsOpen(); }

private:
    void Input();

    int32_t boxOpen = 0;
    int32_t result = 0;
    int32_t hovered = -1;
    int32_t base[6] = {};
    int32_t bonus[6] = {};
    int32_t pointsLeft = kPoints;
    C_HitMap hitMap;
    menu::Sheet background;
    menu::Sheet okButton;
    menu::Sheet digits;
    menu::Sheet bar;
    menu::Sheet takeBack;
    menu::Sheet give;
    menu::C_MessageBox box;
};
