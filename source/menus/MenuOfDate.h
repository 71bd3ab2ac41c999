#pragma once
// The date choice (menu 10): a partner among those the current player has met, then one of the
// 13 date places. Result: (partner % 6) x 65536 + place + 1; -1 back.
#include "stage/MenuKit.h"

#include <cstdint>

class C_MenuOfDate
{
public:
    // The place of each place button.
    static constexpr int kPlaceOfButton[13] = {0, 3, 6, 9, 11, 1, 4, 7, 10, 12, 2, 5, 8};

    // `noBack`: the partner step has no back button (opened from the item bag).
    explicit C_MenuOfDate(bool noBack);
    ~C_MenuOfDate();
    C_MenuOfDate(const C_MenuOfDate&) = delete;
    C_MenuOfDate& operator=(const C_MenuOfDate&) = delete;

    int Update();
    void Draw();

    int GetStep() const { return step; }
    int GetCandidateCount() const { return candidateCount; }
    int GetCandidate(int i) const { return candidates[i]; }
    bool IsMessageOpen() const { return state == 2; }

private:
    void PartnerInput();
    void PlaceInput();

    int32_t noBack = 0;
    int32_t state = 0; // 0 choosing, 2 message box
    int32_t result = 0;
    int32_t hovered = -1;
    int32_t step = 0; // 0 partner, 1 place
    int32_t candidates[6] = {};
    int32_t candidateCount = 0;
    int32_t partner = 0;
    C_HitMap partnerMap;
    C_HitMap placeMap;
    menu::Sheet backdrop;
    menu::Sheet partnerPage;
    menu::Sheet placePage;
    menu::Sheet names;
    menu::Sheet partnerLight;
    menu::Sheet placeLight;
    menu::Sheet placeBack;
    menu::Sheet partnerBack;
    menu::C_MessageBox box;
};
