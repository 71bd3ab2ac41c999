#pragma once
// The make-room dialog (menu 6): an item is offered to a player whose card page is full. The ten
// carried cards and the offered one are shown; the player picks one and confirms: a carried card
// is dropped for the offered one, or the offered card itself is refused.
#include "stage/MenuKit.h"

#include <cstdint>
#include <string>

class C_MenuOfDiscard
{
public:
    static constexpr int kEntries = 11;

    C_MenuOfDiscard();
    ~C_MenuOfDiscard();
    C_MenuOfDiscard(const C_MenuOfDiscard&) = delete;
    C_MenuOfDiscard& operator=(const C_MenuOfDiscard&) = delete;

    void SetOffer(int item);
    // 0 while open, 1 done.
    int Update();
    void Draw();

    // The grid cell at (x, y), -1 outside the 3 x 4 grid of real entries.
    static int CellAt(int x, int y);
    int GetHovered() const { return hovered; }
    bool IsConfirmOpen() const { return confirmOpen != 0; }

private:
    struct Entry
    {
        int32_t id = 0;
        int32_t frame = 0;
    };

    int32_t confirmOpen = 0;
    int32_t result = 0;
    int32_t hovered = -1;
    Entry entries[kEntries];
    int32_t carried = 0; // entries before the offered one
    std::string question;
    menu::Sheet backdrop;
    menu::Sheet pictures;
    menu::Sheet highlight;
    menu::C_Confirmation confirmation{16};
};
