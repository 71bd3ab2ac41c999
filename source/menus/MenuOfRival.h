#pragma once
// Page 3 of the new-game setup (menu 14), only with computer players: exactly as many of the four
// preset opponents are picked as there are computer players.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfRival
{
public:
    static constexpr int kCandidates = 4;

    C_MenuOfRival();
    ~C_MenuOfRival();
    C_MenuOfRival(const C_MenuOfRival&) = delete;
    C_MenuOfRival& operator=(const C_MenuOfRival&) = delete;

    // n picks wanted; no candidate is picked.
    void SetMaxPicks(int n);
    bool IsWithinMax() const;
    // 0 while open, -1 once confirmed with exactly the wanted picks.
    int Update();
    void Draw();

    bool IsPicked(int c) const { return picked[c] != 0; }
    bool IsBoxOpen() const { return box.IsOpen(); }

private:
    void Input();
    int CountPicks() const;

    int32_t picked[kCandidates] = {};
    int32_t boxOpen = 0;
    int32_t result = 0;
    int32_t maxPicks = 0;
    C_HitMap hitMap;
    menu::Sheet background;
    menu::Sheet okButton;
    menu::Sheet tick;
    menu::Sheet highlight;
    menu::C_MessageBox box;
};
