// The board's part of the item cards 1001-1030: the rolls, dice and moves they give, the counters
// they put on a target, and the shields. Card 1024 keeps the cards aimed at one player off its
// holder; card 1025 keeps the party-wide cards off every holder but the user. A shield is used up by
// each block and is shown after the blocked card.
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "Ui/ScenarioDig.h"

#include "world/GameWorld.h"

#include <string>

namespace {

constexpr int kSingleShield = 1024;
constexpr int kPartyShield = 1025;
// The follow-up of a card refused: a damage card against a target at 1 % HP or less, or a card
// aimed at one player without a target.
constexpr int kRefused = 10;
constexpr const char* kLineBreak = "~l;";

} // namespace

void C_BoardWorld::ApplyCardEffect()
{
    if (!p_World) return;
    C_GameWorld& world = *p_World;
    C_BoardPawn* user = GetPawn(cardUser);
    C_BoardPawn* target = GetPawn(cardTarget);
    const int players = GetPlayerCount();
    auto name = [&world](int slot) { return std::string(world.GetMemberName(slot)); };
    auto text = [&world](uint32_t id) { return world.GetMessage(id); };

    // The party-wide cards: who takes part; a 1025 holder other than the user is left out.
    int chosen[4] = {};
    if (cardId >= 1013 && cardId <= 1016)
        for (int slot = 0; slot < players && slot < 4; ++slot) {
            if (slot != cardUser && world.HasItem(kPartyShield, slot)) {
                world.RemoveItem(kPartyShield, slot);
                followUpCard = kPartyShield;
            } else {
                chosen[slot] = 1;
            }
        }

    // The cards aimed at one player. Without a target in the party the card is refused: its item
    // effect would fall on the user (the world keeps such a card in the bag before it gets here).
    bool blocked = false;
    if (cardId >= 1017 && cardId <= 1023) {
        if (!target) {
            followUpCard = kRefused;
            return;
        }
        if (world.HasItem(kSingleShield, cardTarget)) {
            world.RemoveItem(kSingleShield, cardTarget);
            followUpCard = kSingleShield;
            blocked = true;
        }
    }
    // The message of an attack: who used which card, and what it did to the target.
    auto attackMessage = [&](uint32_t effectText) {
        world.AppendMessage(name(cardUser) + text(77) + world.GetItemName(cardId) + kLineBreak);
        world.AppendMessage(name(cardTarget) + text(blocked ? 130 : effectText));
    };

    switch (cardId) {
    case 1001:
    case 1002:
    case 1003:
    case 1004:
    case 1005:
    case 1006:
        if (user) user->SetFixedRoll(static_cast<uint32_t>(cardId - 1000));
        break;
    case 1007:
        if (user) user->SetFixedRoll(cardValue < 0 ? 0u : static_cast<uint32_t>(cardValue));
        break;
    case 1008:
    case 1009:
    case 1010:
        if (user) user->SetDiceCount(static_cast<uint32_t>(cardId - 1006));
        break;
    case 1011:
        WarpPlayerToRandomCell(cardUser);
        break;
    case 1013:
        for (int slot = 0; slot < players && slot < 4; ++slot) {
            if (chosen[slot]) WarpPlayerToRandomCell(slot);
            world.AppendMessage(name(slot) + text(chosen[slot] ? 118 : 131) + kLineBreak);
        }
        break;
    case 1014:
        world.SplitMoneyEvenly(chosen);
        break;
    case 1015:
        world.ShuffleItems(chosen);
        break;
    case 1016:
        world.ClampNegativeMoney(chosen);
        break;
    case 1017:
    case 1018:
        if (!blocked && world.GetHpPercent(cardTarget) <= 1) followUpCard = kRefused;
        attackMessage(cardId == 1017 ? 122 : 123);
        break;
    case 1019:
        if (!blocked) target->SetRestTurns(1);
        attackMessage(125);
        break;
    case 1020:
        if (!blocked) target->SetFixedRollTurns(1, 3);
        attackMessage(126);
        break;
    case 1022:
        if (!blocked) target->SetNoItemTurns(3);
        attackMessage(128);
        break;
    case 1026: {
        // The date just booked, for a human on turn.
        const C_BoardPawn* current = GetCurrentPawn();
        if (current && !current->IsComputer() && !world.composedMessage.empty()) {
            if (p_DialogueBox) p_DialogueBox->ShowMessage(0, world.composedMessage, kMessageSeconds);
            world.composedMessage.clear();
        }
        break;
    }
    default:
        // 1012, 1021, 1023, 1024, 1025, 1027-1030: nothing on the board (the shield check above
        // is all of 1021 and 1023).
        break;
    }
}
