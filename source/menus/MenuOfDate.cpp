/*
 * Lets the player choose a partner and then a place, and returns both packed into one number. The
 * constructor lists the possible partners; after that Update hands each frame to the input method
 * of the current step, which looks up the button in a hit map and changes step, state or result. A
 * place that is already booked opens a message box, which holds back all other input until it
 * closes. Draw shows the page of the current step.
 */
#include "menus/MenuOfDate.h"

#include "world/GameWorld.h"

using namespace menu;

namespace {
// The hit maps begin this far down the screen, so it is taken off the mouse's y before each
// lookup.
constexpr int kMapTop = 196;
constexpr int kTextPlaceBooked = 103;
} // namespace

C_MenuOfDate::C_MenuOfDate(bool withoutBack)
    : noBack(withoutBack ? 1 : 0), backdrop(MakeSheet("MNU_10_0.txt")),
      partnerPage(MakeSheet("MNU_10_2.txt")), placePage(MakeSheet("MNU_10_1.txt")),
      names(MakeSheet("MNU_10_7.txt")), partnerLight(MakeSheet("MNU_10_3.txt")),
      placeLight(MakeSheet("MNU_10_4.txt")), placeBack(MakeSheet("MNU_10_5.txt")),
      partnerBack(MakeSheet("MNU_10_6.txt"))
{
    LoadHitMap(partnerMap, 10, "testdate");
    LoadHitMap(placeMap, 10, "testspot");
    // Without a back button this frame stays for good; otherwise PartnerInput sets 0 or 1 instead.
    partnerBack->SetAnimation(2);
    const C_GameWorld* world = World();
    const C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
    if (!member) return;
    // A kind-1 character's entries are partners 0-5, a kind-0 character's partners 6-11.
    const int first = member->kind == 1 ? 0 : 6;
    // The list is packed without gaps: a kind-0 character with affection only in entries 1 and 4
    // gets partners 7 and 10.
    for (int i = 0; i < 6; ++i)
        if (member->affections[i] > 0) candidates[candidateCount++] = first + i;
}

C_MenuOfDate::~C_MenuOfDate() = default;

int C_MenuOfDate::Update()
{
    SetCursor(0);
    if (state == 2) {
        box.Update();
        if (!box.IsOpen()) state = 0;
        return result;
    }
    hovered = -1;
    if (step == 0)
        PartnerInput();
    else
        PlaceInput();
    return result;
}

void C_MenuOfDate::PartnerInput()
{
    if (!noBack) partnerBack->SetAnimation(0);
    OfferPadTargets(partnerMap, 0, kMapTop);
    const int region = partnerMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY() - kMapTop);
    if (region == 7) {
        SetCursor(1);
        if (noBack) return;
        partnerBack->SetAnimation(1);
        if (Pressed()) {
            Play(kBack);
            result = -1;
        }
    } else if (region >= 1 && region - 1 < candidateCount) {
        SetCursor(1);
        hovered = region - 1;
        if (Pressed()) {
            Play(kConfirm);
            partner = candidates[hovered];
            step = 1;
        }
    }
}

void C_MenuOfDate::PlaceInput()
{
    placeBack->SetAnimation(0);
    OfferPadTargets(placeMap, 0, kMapTop);
    const int region = placeMap.GetRegion(Ui().GetMouseX(), Ui().GetMouseY() - kMapTop);
    if (region == 15) {
        SetCursor(1);
        placeBack->SetAnimation(1);
        if (Pressed()) {
            Play(kBack);
            step = 0;
        }
    } else if (region >= 1 && region <= 13) {
        SetCursor(1);
        hovered = region - 1;
        if (!Pressed()) return;
        Play(kConfirm);
        // Buttons are numbered down the columns, places are not: button 1 stands for place 3.
        const int place = kPlaceOfButton[hovered];
        const C_GameWorld* world = World();
        const C_Character* member = world ? world->GetPartyMember(-1) : nullptr;
        if (member && member->GetAppointment(place) != 0) {
            box.Open(kTextPlaceBooked);
            // step stays 1, so closing the message leads back to the places with the partner kept.
            state = 2;
            return;
        }
        // Partner 8 and place 4 give 2 * 65536 + 4 + 1 = 131077. The + 1 keeps partner 0 at place
        // 0 from giving 0, which means still open.
        result = (partner % 6) * 65536 + place + 1;
    }
}

void C_MenuOfDate::Draw()
{
    backdrop->Draw(0, 0);
    if (step == 0) {
        partnerPage->Draw(0, 0);
        for (int i = 0; i < candidateCount; ++i) {
            names->SetAnimation(static_cast<unsigned>(candidates[i]));
            // Three names to a column: the fifth (i = 4) lands at 418, 340.
            names->Draw(234 + 184 * (i / 3), 297 + 43 * (i % 3));
        }
        if (hovered >= 0) partnerLight->Draw(198 + 184 * (hovered / 3), 290 + 43 * (hovered % 3));
        partnerBack->Draw(0, 0);
        return;
    }
    placePage->Draw(0, 0);
    if (hovered >= 0) placeLight->Draw(172 + 133 * (hovered / 5), 283 + 38 * (hovered % 5));
    placeBack->Draw(0, 0);
    if (state == 2) box.Draw();
}
