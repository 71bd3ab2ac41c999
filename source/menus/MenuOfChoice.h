#pragma once
// The six-row choice list (menu 17) that an item asks for before it is used.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfChoice
{
public:
    static constexpr int kRows = 6;

    C_MenuOfChoice();
    ~C_MenuOfChoice();
    C_MenuOfChoice(const C_MenuOfChoice&) = delete;
    C_MenuOfChoice& operator=(const C_MenuOfChoice&) = delete;

    // 0 while open, else the row chosen (1-6).
    int Update();
    void Draw();
    int GetHoveredRow() const { return hoveredRow; }

private:
    int32_t result = 0;
    int32_t hoveredRow = -1;
    menu::Sheet list;
    menu::Sheet highlight;
};
