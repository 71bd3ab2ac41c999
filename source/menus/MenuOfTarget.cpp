/*
 * Lets the player choose one of up to three party slots. The constructor and SetCandidates each
 * pack their candidates to the front of a list and hand it to Lay, which fills the parallel arrays
 * of slots, names and boxes. Update turns the mouse position into an index into those arrays and
 * stores the chosen slot + 1, after which Draw shows nothing.
 */
#include "menus/MenuOfTarget.h"

#include "world/GameWorld.h"

using namespace menu;

C_MenuOfTarget::C_MenuOfTarget()
    : backdrop(MakeSheet("MNU_8_1.txt")), box(MakeSheet("MNU_8_0.txt")), highlight(MakeSheet("MNU_8_2.txt"))
{
    const C_GameWorld* world = World();
    if (!world) return;
    count = world->GetPartySize();
    int32_t others[3] = {-1, -1, -1};
    int n = 0;
    for (int s = 0; s < count && n < 3; ++s)
        if (s != world->currentSlot) others[n++] = s;
    Lay(others, n);
}

C_MenuOfTarget::~C_MenuOfTarget() = default;

void C_MenuOfTarget::SetCandidates(int a, int b, int c)
{
    const int32_t given[3] = {a, b, c};
    int32_t packed[3] = {-1, -1, -1};
    int n = 0;
    // Closes the gaps that -1 leaves: (2, -1, 0) becomes 2, 0 with n = 2, because Lay reads just
    // the first n entries.
    for (int32_t s : given)
        if (s >= 0) packed[n++] = s;
    fromWorld = 1;
    count = n;
    Lay(packed, n);
}

void C_MenuOfTarget::Lay(const int32_t* candidateSlots, int n)
{
    static constexpr Box kThree[3] = {{317, 167}, {231, 269}, {419, 269}};
    static constexpr Box kTwo[2] = {{231, 171}, {419, 171}};
    const C_GameWorld* world = World();
    for (int i = 0; i < 3; ++i) {
        boxes[i] = {};
        names[i].clear();
        slots[i] = -1;
    }
    slots[3] = -1;
    for (int i = 0; i < n; ++i) {
        slots[i] = candidateSlots[i];
        // A single candidate keeps its box at 0, 0. An x of 0 ends the loops in Update and Draw,
        // so no real box may be placed there.
        boxes[i] = n == 3 ? kThree[i] : n == 2 ? kTwo[i] : Box{};
        const C_Character* member = world ? world->GetPartyMember(slots[i]) : nullptr;
        names[i] = member ? member->fullName : "";
    }
    // One candidate is taken at once; none leaves nothing to pick.
    if (n == 1) result = slots[0] + 1;
    if (n == 0) result = -1;
}

int C_MenuOfTarget::Update()
{
    SetCursor(0);
    hovered = -1;
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    for (int i = 0; i < 3 && boxes[i].x != 0; ++i)
        if (x >= boxes[i].x && x < boxes[i].x + kBoxWidth && y >= boxes[i].y && y < boxes[i].y + kBoxHeight) {
            SetCursor(1);
            hovered = i;
            break;
        }
    // Slot numbers start at 0, so the + 1 keeps slot 0 apart from the open value 0. A result once
    // set is not replaced by a later click.
    if (result == 0 && hovered >= 0 && Pressed()) result = slots[hovered] + 1;
    return result;
}

void C_MenuOfTarget::Draw()
{
    if (result != 0) return;
    backdrop->Draw(0, 0);
    for (int i = 0; i < 3 && boxes[i].x != 0; ++i) {
        box->Draw(boxes[i].x, boxes[i].y);
        Ui().DrawString(boxes[i].x + 30, boxes[i].y + 30, 0, names[i], 0xFFFFFFFF);
    }
    if (hovered >= 0) highlight->Draw(boxes[hovered].x, boxes[hovered].y);
}
