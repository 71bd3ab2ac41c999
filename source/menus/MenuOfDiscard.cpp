/*
 * Trades one offered item for a carried one. SetOffer must come first: it fills the entries with
 * the first inventory page and puts the offer right behind it. Update then lets the player pick a
 * cell and confirm, and Draw shows the grid with the question on top.
 */
#include "menus/MenuOfDiscard.h"

#include "world/GameWorld.h"

#include <algorithm>

using namespace menu;

namespace {
constexpr int kTextQuestion = 76;
constexpr int kLeft = 191, kTop = 237;
} // namespace

C_MenuOfDiscard::C_MenuOfDiscard()
    : backdrop(MakeSheet("MNU_6_0.txt")), pictures(MakeSheet("MNU_2_i1.txt")),
      highlight(MakeSheet("MNU_2_3.txt"))
{
    if (const C_GameWorld* world = World()) question = world->GetMessage(kTextQuestion);
}

C_MenuOfDiscard::~C_MenuOfDiscard() = default;

void C_MenuOfDiscard::SetOffer(int item)
{
    for (Entry& e : entries) e = {};
    carried = 0;
    const C_GameWorld* world = World();
    const C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
    for (int i = 0; member && i < C_Character::kPageSlots; ++i)
        if (const int id = member->inventory[0][i]; id != 0) entries[carried++] = {id, id % 1000 - 1};
    // The index equal to carried marks the offer; behind ten cards it is entry 10, the last.
    entries[carried] = {item, item % 1000 - 1};
}

int C_MenuOfDiscard::CellAt(int x, int y)
{
    // Three columns of 140 and four rows of 50: the last row holds cells 9 and 10 only.
    if (!Inside(x, y, kLeft, kTop, kLeft + 3 * 140, kTop + 4 * 50)) return -1;
    // x = 340, y = 300 gives 149 / 140 + 3 * (63 / 50) = 1 + 3 = cell 4.
    const int cell = (x - kLeft) / 140 + 3 * ((y - kTop) / 50);
    return cell < kEntries ? cell : -1;
}

int C_MenuOfDiscard::Update()
{
    SetCursor(0);
    if (confirmOpen) {
        const int answer = confirmation.Update();
        if (answer == 1) {
            Play(kConfirm);
            confirmOpen = 0;
            C_GameWorld* world = World();
            C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
            // Picking the offer itself makes hovered equal to carried, so the inventory is left
            // alone and the dialog still ends.
            if (member && hovered >= 0 && hovered < carried) {
                // Removing comes first, as the new item needs the freed slot on a full page.
                member->RemoveItem(*world, entries[hovered].id);
                member->AddItem(*world, entries[carried].id);
            }
            result = 1;
        } else if (answer == 2) {
            Play(kPick);
            confirmOpen = 0;
        }
        return result;
    }
    // Cleared only when no confirmation is open, because the answer above still needs the picked
    // cell.
    hovered = -1;
    const int cell = CellAt(Ui().GetMouseX(), Ui().GetMouseY());
    if (cell < 0 || entries[cell].id == 0) return result;
    SetCursor(1);
    hovered = cell;
    if (Pressed()) {
        Play(kPick);
        confirmOpen = 1;
    }
    return result;
}

void C_MenuOfDiscard::Draw()
{
    backdrop->Draw(0, 0);
    for (int c = 0; c < kEntries; ++c) {
        if (entries[c].id == 0) continue;
        pictures->SetAnimation(static_cast<unsigned>(std::max(0, entries[c].frame)));
        pictures->Draw(kLeft + 140 * (c % 3), kTop + 50 * (c / 3));
    }
    if (hovered >= 0) highlight->Draw(kLeft + 140 * (hovered % 3), kTop + 50 * (hovered / 3));
    if (confirmOpen) confirmation.Draw(question);
}
