/*
 * Shows the party with a shuffled turn order and colours, and lets colours be exchanged through a
 * pop-up. Prepare must run before the page is shown: it copies what Draw needs from the world and
 * resets the result. Input then has two modes, switched by choosing: picking a player or OK on the
 * page, or picking a colour in the pop-up over the chosen player. Each colour keeps exactly one
 * holder throughout.
 */
#include "menus/MenuOfOrder.h"

#include "Ui/FaceComposer.h"

#include "Ui/ScreenOverlays.h"
#include "engine/Random.h"
#include "world/GameWorld.h"
#include "world/RecordText.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace menu;

namespace {

// The pop-up's buttons 1-4 give these colours.
constexpr int kButtonColour[4] = {3, 1, 2, 0};

// For i = 0..n-1 a swap with a random later (or the same) entry.
void Shuffle(int32_t* values, int n)
{
    // The divisor n - i is at least 1 inside the loop, and n = 0 does nothing. With n = 4 and i =
    // 1 the partner is one of the entries 1 to 3.
    for (int i = 0; i < n; ++i) std::swap(values[i], values[plat::Rand() % (n - i) + i]);
}

} // namespace

C_MenuOfOrder::C_MenuOfOrder()
    : background(MakeSheet("MNU_15_0.txt")), swatch(MakeSheet("MNU_15_1.txt")),
      popUp(MakeSheet("MNU_15_2.txt")), turnNumber(MakeSheet("MNU_15_3.txt")),
      okButton(MakeSheet("MNU_15_4.txt")), portrait(MakeSheet("MNU_15_5.txt"))
{
    LoadHitMap(rowMap, 15, "testrange");
    LoadHitMap(colourMap, 15, "testcolor");
}

C_MenuOfOrder::~C_MenuOfOrder()
{
    // The patterned background is shared and outlives this page, so it is hidden here.
    C_PatternBackground::GetInstance()->SetVisible(false);
}

void C_MenuOfOrder::Prepare()
{
    const C_GameWorld* world = World();
    members = world ? std::min(world->GetPartySize(), 4) : 0;
    std::memset(entries, 0, sizeof entries);
    for (int i = 0; i < members; ++i) {
        C_PartySlot slot;
        world->GetPartySlot(slot, i);
        computer[i] = slot.controller != 0;
        if (computer[i]) {
            // The first byte stays 0, so the entry reads as an empty text; Draw takes the number
            // from the second.
            entries[i][1] = static_cast<char>(slot.controller);
        } else if (const C_Character* c = world->FindCharacter(slot.character)) {
            CopyTextField(entries[i], sizeof entries[i], c->fullName);
            std::copy(c->looks, c->looks + 5, faces[i]);
            kinds[i] = c->kind;
        }
    }
    for (int i = 0; i < 4; ++i) {
        turn[i] = i;
        colour[i] = i;
    }
    // Only the members' entries are mixed. With three members, entry 3 keeps turn 3 and colour 3,
    // which leaves that colour spare.
    Shuffle(turn, members);
    Shuffle(colour, members);
    choosing = 0;
    chosen = -1;
    result = 0;
}

int C_MenuOfOrder::Update()
{
    SetCursor(0);
    Input();
    return result;
}

void C_MenuOfOrder::Input()
{
    okButton->SetAnimation(0);
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    if (choosing) {
        OfferPadTargets(colourMap, 126 + 145 * chosen, 341);
        // The map is relative to the pop-up, which moves with the player: for chosen = 2 its left
        // edge is 126 + 290 = 416. Draw uses the same origin, so change both together.
        const int region = colourMap.GetRegion(x - 126 - 145 * chosen, y - 341);
        if (region != 0) SetCursor(1);
        if (region < 1 || region > 4 || !Pressed()) return;
        Play(kPick);
        const int c = kButtonColour[region - 1];
        // The member who holds that colour (the spare ones of a smaller party too) takes this one's.
        for (int k = 0; k < 4; ++k)
            if (k != chosen && colour[k] == c) {
                // An exchange keeps the four colours distinct. If this player has 2 and picks 1,
                // the holder of 1 gets 2. Picking one's own colour finds no other holder and just
                // closes the pop-up.
                colour[k] = colour[chosen];
                colour[chosen] = c;
                break;
            }
        choosing = 0;
        return;
    }
    OfferPadTargets(rowMap, 0, 0);
    const int region = rowMap.GetRegion(x, y);
    if (region == 5) {
        SetCursor(1);
        okButton->SetAnimation(1);
        if (Pressed()) {
            Play(kConfirm);
            result = -1;
        }
    } else if (region >= 1 && region <= 4 && region - 1 < members) {
        SetCursor(1);
        if (Pressed()) {
            Play(kStep);
            chosen = region - 1;
            choosing = 1;
        }
    }
}

void C_MenuOfOrder::Draw()
{
    C_PatternBackground::GetInstance()->Draw();
    background->Draw(0, 0);
    okButton->Draw(0, 0);
    for (int i = 0; i < members; ++i) {
        turnNumber->SetAnimation(static_cast<unsigned>(turn[i]));
        turnNumber->Draw(145 + 142 * i, 317);
        swatch->SetAnimation(static_cast<unsigned>(colour[i]));
        swatch->Draw(126 + 145 * i, 391);
        const double x = 103 + 149 * i;
        if (!computer[i]) {
            Ui().DrawString(x, 248, 0, entries[i], 0xFFFFFFFF);
            C_FaceComposer::GetInstance()->Draw(x, 115, kinds[i], faces[i]);
        } else {
            // Profile numbers start at 1 and animations at 0. The unsigned cast keeps numbers
            // above 127 from turning negative where char is signed.
            portrait->SetAnimation(static_cast<unsigned>(static_cast<uint8_t>(entries[i][1]) - 1));
            portrait->Draw(x, 115);
        }
    }
    if (choosing) popUp->Draw(126 + 145 * chosen, 341);
}
