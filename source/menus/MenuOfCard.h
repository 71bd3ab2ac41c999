#pragma once
// The card roulette of a card spot (menu 7): the ten cards of the map event at the current
// player's cell, a highlight that jumps between them at random for 2.5 seconds, then a click that
// takes the card under the highlight. The highlight only lands on places that hold a card; with no
// card at all the roulette closes at once with -1.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfCard
{
public:
    static constexpr int kCards = 10;
    static constexpr double kSpinSeconds = 2.5;
    static constexpr double kStepSeconds = 0.05;
    static constexpr int kX[kCards] = {187, 331, 475, 187, 475, 187, 475, 187, 331, 475};
    static constexpr int kY[kCards] = {223, 223, 223, 278, 278, 333, 333, 387, 387, 387};

    C_MenuOfCard();
    ~C_MenuOfCard();
    C_MenuOfCard(const C_MenuOfCard&) = delete;
    C_MenuOfCard& operator=(const C_MenuOfCard&) = delete;

    // 0 while open, else the card id taken; -1 when the spot has no card.
    int Update();
    void Draw();

    bool IsSpinning() const { return spinning != 0; }
    int GetCurrent() const { return current; }
    int GetCard(int i) const { return cards[i].id; }

private:
    struct Card
    {
        int32_t id = 0;
        int32_t frame = 0;
    };

    int32_t spinning = 1;
    int32_t result = 0;
    int32_t current = 0;
    Card cards[kCards];
    float now = 0.0f;
    float start = 0.0f;
    float lastStep = 0.0f;
    menu::Sheet backdrop;
    menu::Sheet pictures;
    menu::Sheet highlight;
};
