#pragma once
// The last page of the new-game setup (menu 15): the players with a random turn order and random
// colours; colours may be swapped between players before OK.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfOrder
{
public:
    C_MenuOfOrder();
    ~C_MenuOfOrder();
    C_MenuOfOrder(const C_MenuOfOrder&) = delete;
    C_MenuOfOrder& operator=(const C_MenuOfOrder&) = delete;

    // Takes names, faces and kinds from the party, then shuffles the turn order and the colours
    // of its members.
    void Prepare();
    // 0 while open, -1 once confirmed.
    int Update();
    void Draw();

    int GetColour(int i) const { return colour[i]; }
    int GetTurn(int i) const { return turn[i]; }
    bool IsChoosing() const { return choosing != 0; }
    int GetChosen() const { return chosen; }

private:
    void Input();

    int32_t colour[4] = {0, 1, 2, 3};
    int32_t turn[4] = {0, 1, 2, 3};
    int32_t choosing = 0;
    int32_t result = 0;
    int32_t chosen = -1;
    // A human's full name; for a computer player an empty text and then its profile number.
    char entries[4][32] = {};
    int32_t faces[4][5] = {};
    int32_t kinds[4] = {};
    bool computer[4] = {};
    int32_t members = 0;
    C_HitMap rowMap;
    C_HitMap colourMap;
    menu::Sheet background;
    menu::Sheet swatch;
    menu::Sheet popUp;
    menu::Sheet turnNumber;
    menu::Sheet okButton;
    menu::Sheet portrait;
};
