// What a usable card does to the player it is used on (the user is the current member); the cards
// that move pawns or change the board are the board's.
#include "engine/Saturate.h"
#include "world/GameWorld.h"
#include "world/Item.h"

#include <algorithm>

namespace {

// Takes a share of the target's HP, never below 0, and checks for a knock-out.
void Wound(C_GameWorld& world, C_Character& target, int loss)
{
    target.stats[6] = std::max(0, SaturatingSub(target.stats[6], loss));
    world.CheckKnockOut(&target);
}

} // namespace

int C_Item::Apply(C_GameWorld& world, int targetSlot)
{
    C_Character* user = world.GetPartyMember(-1);
    C_Character* target = world.GetPartyMember(targetSlot);
    std::string& message = world.composedMessage;
    switch (id) {
    case 1011:
        if (!target) return 1;
        FormatString(message, world.GetMessage(116).c_str(), target->fullName);
        world.ShowPendingMessage();
        break;
    case 1017:
        if (target) Wound(world, *target, target->GetMaxHp() / 3);
        break;
    case 1018:
        if (target) Wound(world, *target, static_cast<int>(2 * int64_t{target->GetMaxHp()} / 3));
        break;
    case 1021: {
        if (!user || !target || target->stats[7] < 1) return 1;
        // An odd amount loses its last unit.
        const int half = target->stats[7] / 2;
        target->stats[7] = half;
        user->stats[7] = SaturatingAdd(user->stats[7], half);
        FormatString(message, world.GetMessage(127).c_str(), user->fullName, half, target->fullName, half);
        world.ShowPendingMessage();
        break;
    }
    case 1023: {
        if (!user || !target) return 1;
        const int first = target->TakeRandomItem();
        if (first == 0) return 1;
        // A card that finds the user's page full is gone.
        user->AddItem(world, first);
        FormatString(message, world.GetMessage(129).c_str(), user->fullName, target->fullName,
                     world.GetItemName(first));
        const int second = target->TakeRandomItem();
        if (second == 0) {
            world.ShowPendingMessage();
            return 1;
        }
        const int placed = user->AddItem(world, second);
        if (placed >= 0) {
            message += world.GetItemName(second);
            world.ShowPendingMessage();
        } else if (placed == -2 && world.GetMemberController(-1) == 0) {
            // A human makes room for it; the message waits until then.
            if (world.p_ScenarioLink) world.p_ScenarioLink->SetMode(5, second);
            world.SetFlag(867, 1, 0);
        }
        break;
    }
    case 1027:
        if (user)
            user->stats[6] = std::min(user->GetMaxHp(), SaturatingAdd(user->stats[6], user->GetMaxHp() / 2));
        break;
    case 1028:
        if (user) user->stats[6] = user->GetMaxHp();
        break;
    case 1030:
        if (user && user->stats[7] < 0) user->stats[7] = 0;
        break;
    default:
        break;
    }
    return 1;
}
