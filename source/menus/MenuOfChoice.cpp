/*
 * Finds the row under the mouse by arithmetic, keeps it for Draw and turns a press into a result.
 */
#include "menus/MenuOfChoice.h"

using namespace menu;

C_MenuOfChoice::C_MenuOfChoice() : list(MakeSheet("MNU_17_0.txt")), highlight(MakeSheet("MNU_17_1.txt")) {}

C_MenuOfChoice::~C_MenuOfChoice() = default;

int C_MenuOfChoice::Update()
{
    SetCursor(0);
    hoveredRow = -1;
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    if (x >= 332 && x <= 474 && y >= 183 && y < 183 + 50 * kRows) {
        // For y = 283 this is 100 / 50 = row 2; the test above keeps it below kRows.
        hoveredRow = (y - 183) / 50;
        if (Pressed()) {
            Play(kPick);
            result = hoveredRow + 1;
        }
    }
    return result;
}

void C_MenuOfChoice::Draw()
{
    list->Draw(0, 0);
    if (hoveredRow >= 0) highlight->Draw(332, 183 + 50 * hoveredRow);
}
