#pragma once
// Page 0 of the new-game setup (menu 11): the starting year (one of three), the human players
// (1 to 4) and the computer players (0 to 3), at least two and at most four players in all.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfPlayers
{
public:
    C_MenuOfPlayers();
    ~C_MenuOfPlayers();
    C_MenuOfPlayers(const C_MenuOfPlayers&) = delete;
    C_MenuOfPlayers& operator=(const C_MenuOfPlayers&) = delete;

    // 1 once OK was pressed.
    int Update();
    void Draw();

    int GetYear() const { return year; }
    int GetHumans() const { return humans; }
    int GetComputers() const { return computers; }

private:
    void Input();

    int32_t year = 0;
    int32_t humans = 1;
    int32_t computers = 1;
    int32_t hidden = 0;
    int32_t done = 0;
    C_HitMap hitMap;
    menu::Sheet background;
    menu::Sheet choiceDot;
    menu::Sheet okButton;
};
