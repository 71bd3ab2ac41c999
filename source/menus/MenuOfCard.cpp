/*
 * Runs a card roulette: the constructor copies the map event's cards, Update moves the highlight
 * at random until the spin time is over and then waits for a press, and Draw shows the cards with
 * the highlight on top. Once result is not zero, Update returns it at once and changes nothing
 * more.
 */
#include "menus/MenuOfCard.h"

#include "engine/Random.h"
#include "world/GameWorld.h"

#include <algorithm>

using namespace menu;

C_MenuOfCard::C_MenuOfCard()
    : backdrop(MakeSheet("MNU_7_0.txt")), pictures(MakeSheet("MNU_2_i1.txt")),
      highlight(MakeSheet("MNU_2_3.txt"))
{
    now = start = lastStep = static_cast<float>(Ui().GetGameSeconds());
    const C_GameWorld* world = World();
    const C_MapEvent* event = world ? world->FindMapEventHere() : nullptr;
    bool any = false;
    for (int i = 0; event && i < kCards; ++i) {
        // The frame is the id's last three digits less one: 1007 gives 6. An empty place gets -1,
        // and Draw skips it.
        cards[i] = {event->cards[i], event->cards[i] % 1000 - 1};
        any = any || cards[i].id != 0;
    }
    // Has to return here: with no card, the search below for the first one would run off the
    // array.
    if (!any) {
        spinning = 0;
        result = -1;
        return;
    }
    // The highlight starts on a card.
    while (cards[current].id == 0) ++current;
}

C_MenuOfCard::~C_MenuOfCard() = default;

int C_MenuOfCard::Update()
{
    if (result != 0) return result;
    now = static_cast<float>(Ui().GetGameSeconds());
    if (spinning && now - start < kSpinSeconds) {
        if (now - lastStep >= kStepSeconds) {
            lastStep = now;
            // Only places that hold a card: with all ten filled this is rand() % 10.
            int filled[kCards];
            int n = 0;
            for (int i = 0; i < kCards; ++i)
                if (cards[i].id != 0) filled[n++] = i;
            // n is at least 1, because a spot without cards already has its result and never gets
            // this far.
            current = filled[plat::Rand() % n];
            Play(kTick);
        }
        return result;
    }
    // Stopped: a press in the very frame the spin stops takes the card too.
    spinning = 0;
    if (Pressed()) result = cards[current].id;
    return result;
}

void C_MenuOfCard::Draw()
{
    backdrop->Draw(0, 0);
    for (int i = 0; i < kCards; ++i) {
        if (cards[i].id == 0) continue;
        pictures->SetAnimation(static_cast<unsigned>(std::max(0, cards[i].frame)));
        pictures->Draw(kX[i], kY[i]);
    }
    highlight->Draw(kX[current], kY[current]);
}
