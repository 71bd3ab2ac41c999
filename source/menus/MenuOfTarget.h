#pragma once
// The character pick (menu 8): the current player picks one of up to three other party members.
// The item-bag form lists every other member; the world form (the in-game state's pick mode)
// lists the candidates it is given. A single candidate is taken at once, without the screen.
#include "stage/MenuKit.h"

#include <cstdint>
#include <string>

class C_MenuOfTarget
{
public:
    static constexpr int kBoxWidth = 186;
    static constexpr int kBoxHeight = 100;

    // The item-bag form.
    C_MenuOfTarget();
    ~C_MenuOfTarget();
    C_MenuOfTarget(const C_MenuOfTarget&) = delete;
    C_MenuOfTarget& operator=(const C_MenuOfTarget&) = delete;

    // The world form: three party slots, -1 for none (the given ones first).
    void SetCandidates(int a, int b, int c);
    // 0 while open, else the chosen party slot + 1.
    int Update();
    void Draw();

    int GetHovered() const { return hovered; }

private:
    struct Box
    {
        int16_t x = 0;
        int16_t y = 0;
    };
    // Lays out `n` candidates from `candidateSlots`; one is taken at once.
    void Lay(const int32_t* candidateSlots, int n);

    int32_t result = 0;
    int32_t hovered = -1;
    int32_t fromWorld = 0;
    int32_t count = 0;
    Box boxes[3];
    std::string names[3];
    int32_t slots[4] = {-1, -1, -1, -1};
    menu::Sheet backdrop;
    menu::Sheet box;
    menu::Sheet highlight;
};
