/*
 * Walks the new-game setup through five pages, numbered 0 to 4 and all built up front. Update runs
 * the current page, and when that page reports it is finished, a Done method writes to the world's
 * party and picks the next page. The world's currentSlot is the shared cursor: it names the player
 * being set up, is advanced by BonusDone and RivalsDone, and so tells the latter where the
 * computer slots begin. OrderDone finally rebuilds the party in turn order, resets the world and
 * asks for the in-game state.
 */
#include "menus/StateOfStartUp.h"

#include "Ui/MenuHost.h"
#include "engine/Error.h"
#include "engine/StateIds.h"
#include "menus/MenuOfBonus.h"
#include "menus/MenuOfOrder.h"
#include "menus/MenuOfPlayers.h"
#include "menus/MenuOfProfile.h"
#include "menus/MenuOfRival.h"

#include "Ui/MouseCursor.h"
#include "world/GameWorld.h"
#include "world/RecordText.h"

#include <vector>

const C_StateOfStartUp::Candidate C_StateOfStartUp::kCandidates[4] = {
    {1, 730, 2, 2, {15, 7, 5, 6, 7, 12}},
    {1, 615, 1, 8, {7, 7, 6, 7, 14, 12}},
    {0, 1225, 3, 7, {6, 5, 5, 18, 7, 12}},
    {0, 916, 0, 0, {6, 5, 9, 8, 6, 19}},
};

C_StateOfStartUp::C_StateOfStartUp()
{
    C_MenuHost& host = C_MenuHost::Get();
    // Checked before the pages and the music are set up, so a failure leaves nothing to undo: the
    // destructor does not run when a constructor throws.
    if (const int result = host.SetDialogBoxMode(true); result != 0)
        throw Error("InitDevice(): SetDialogBoxMode Failure", "StateOfStartUp", 47, result);
    players = std::make_unique<C_MenuOfPlayers>();
    profile = std::make_unique<C_MenuOfProfile>();
    bonus = std::make_unique<C_MenuOfBonus>();
    rivals = std::make_unique<C_MenuOfRival>();
    order = std::make_unique<C_MenuOfOrder>();
    host.HideLoading();
    page = 0;
    host.LoadMusic(kMusic, true);
    host.PlayMusic(kMusic);
}

C_StateOfStartUp::~C_StateOfStartUp()
{
    C_MenuHost& host = C_MenuHost::Get();
    host.StopMusic(kMusic);
    host.UnloadMusic(kMusic);
}

void C_StateOfStartUp::Update()
{
    if (handedOver) return;
    switch (page) {
    case 0:
        if (players->Update()) PlayersDone();
        break;
    case 1:
        // The bonus page is one object reused for each human, so it is reset before every visit,
        // as the profile page is.
        if (profile->Update()) {
            bonus->Reset();
            page = 2;
        }
        break;
    case 2:
        if (bonus->Update()) BonusDone();
        break;
    case 3:
        if (rivals->Update()) RivalsDone();
        break;
    case 4:
        if (order->Update()) OrderDone();
        break;
    }
}

// Builds the party afresh: humans take the first slots and computers follow. With 2 humans and 1
// computer, slots 0 to 2 hold characters 2001 to 2003 with controllers 0, 0 and 1. BonusDone
// relies on this order when it compares currentSlot with the number of humans.
void C_StateOfStartUp::PlayersDone()
{
    C_GameWorld* world = menu::World();
    if (!world) return;
    world->party.clear();
    for (int id = kFirstCharacter; id < kFirstCharacter + 4; ++id)
        if (C_Character* c = world->FindCharacter(id)) c->Reset();
    year = players->GetYear();
    humans = players->GetHumans();
    computers = players->GetComputers();
    for (int i = 0; i < humans + computers; ++i) {
        C_PartySlot slot;
        slot.character = kFirstCharacter + i;
        // Computer players get their profile number on the opponent page.
        slot.controller = i < humans ? 0 : 1;
        world->party.push_back(slot);
    }
    world->currentSlot = 0;
    profile->Reset();
    page = 1;
}

// Moves on to the next player. With 2 humans, the first call raises currentSlot to 1 and returns
// to the profile page; the second raises it to 2, which is the first computer slot if there is
// one. Without computers the cursor goes back to 0 and the opponent page is skipped.
void C_StateOfStartUp::BonusDone()
{
    C_GameWorld* world = menu::World();
    if (!world) return;
    ++world->currentSlot;
    if (world->currentSlot < humans) {
        profile->Reset();
        page = 1;
    } else if (computers > 0) {
        rivals->SetMaxPicks(computers);
        page = 3;
    } else {
        world->currentSlot = 0;
        order->Prepare();
        page = 4;
    }
}

void C_StateOfStartUp::WriteCandidate(int c, int slot)
{
    C_GameWorld* world = menu::World();
    C_Character* member = world ? world->GetPartyMember(slot) : nullptr;
    // Tested before c is used as an index into the four candidates. A slot without a party member
    // is left alone too.
    if (!member || c < 0 || c > 3) return;
    const Candidate& k = kCandidates[c];
    // The texts are cut to their fields at a whole character.
    const auto text = [world](int id) { return world->GetMessage(static_cast<uint32_t>(id)); };
    // Each candidate has one full name and one third name, but its family and given names
    // alternate in the text table, hence the step of 2: candidate 1 reads texts 23, 37, 144 and
    // 145.
    CopyTextField(member->fullName, sizeof member->fullName, text(22 + c));
    CopyTextField(member->thirdName, sizeof member->thirdName, text(36 + c));
    CopyTextField(member->familyName, sizeof member->familyName, text(142 + 2 * c));
    CopyTextField(member->givenName, sizeof member->givenName, text(143 + 2 * c));
    member->SetGender(k.kind);
    member->birthday = k.birthday;
    member->type = k.type;
    member->looks[0] = k.face0;
    for (int i = 0; i < 6; ++i) member->stats[i] = k.stats[i];
    // Splits month * 100 + day: 1225 gives month 12, day 25.
    member->SetBirthday(k.birthday / 100, k.birthday % 100, 0);
    // Replaces the placeholder 1 from PlayersDone. The + 1 keeps candidate 0 apart from controller
    // 0, which marks a human.
    world->party[static_cast<size_t>(slot)].controller = c + 1;
}

void C_StateOfStartUp::RivalsDone()
{
    C_GameWorld* world = menu::World();
    if (!world) return;
    // Candidate order, whatever the order of the clicks.
    for (int c = 0; c < C_MenuOfRival::kCandidates; ++c) {
        if (!rivals->IsPicked(c)) continue;
        const int slot = world->currentSlot;
        // The cursor moves on for each picked candidate, but nothing is written beyond the fourth
        // slot or the end of the party.
        if (slot < 4 && slot < world->GetPartySize()) WriteCandidate(c, slot);
        ++world->currentSlot;
    }
    order->Prepare();
    page = 4;
}

void C_StateOfStartUp::OrderDone()
{
    C_GameWorld* world = menu::World();
    if (!world) return;
    // Works on a copy because the party is emptied and refilled below. Colours are set first,
    // while the indexes still match those of the order page.
    std::vector<C_PartySlot> copies = world->party;
    for (size_t i = 0; i < copies.size() && i < 4; ++i)
        copies[i].colour = order->GetColour(static_cast<int>(i));
    world->party.clear();
    // Picks the players by turn number: turns 2, 0, 1 put old slots 1, 2, 0 into the party in that
    // order. The turns must be distinct and run from 0 to the party size - 1, since a player with
    // another number would be dropped.
    for (int k = 0; k < static_cast<int>(copies.size()); ++k)
        for (size_t i = 0; i < copies.size() && i < 4; ++i)
            if (order->GetTurn(static_cast<int>(i)) == k) world->party.push_back(copies[i]);
    world->SetDay(year == 0 ? 1 : year == 1 ? 53 : 105);
    world->ResetForNewGame();
    handedOver = true;
    C_MenuHost::Get().RequestState(kStateBoard);
}

void C_StateOfStartUp::Draw()
{
    switch (page) {
    case 0:
        players->Draw();
        break;
    case 1:
        profile->Draw();
        break;
    case 2:
        bonus->Draw();
        break;
    case 3:
        rivals->Draw();
        break;
    case 4:
        order->Draw();
        break;
    }
    C_MouseCursor::GetInstance()->Draw();
}
