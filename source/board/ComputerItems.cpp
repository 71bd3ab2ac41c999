// What a computer player does with its belongings during its turn: the outfit it prefers, the one
// card it may use, the dates it books, and what it sells and buys when it ends its move on a shop.
// Each choice follows its profile (the number and the weights of its path finder) and chance, and
// each is told in the board's dialogue box.
#include "board/BoardPawn.h"
#include "board/BoardWorld.h"

#include "engine/Utility.h"

#include "world/Character.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTextUsesCard = 77;
constexpr int kTextDateBooked = 78;
constexpr int kTextDateWith = 79;
constexpr int kTextPlaceNames = 81; // + place
// This is also the number kTextPlaceNames would give for a place 2: 81 + 2 = 83.
constexpr int kTextGiftShop = 83;
constexpr int kTextChangesClothes = 96;
constexpr int kTextCardShop = 97;
constexpr int kTextOutfitShop = 98;
constexpr int kTextSold = 99;
constexpr int kTextBought = 100;
constexpr int kTextAtShop = 101;

// Partners are numbered 0 to 5; affection is asked for by that number.
constexpr int kPartners = 6;

// Per profile 0-3: the outfit it wears, the card it buys, the most gifts it buys (-1: as many as
// there are free slots).
constexpr int kOutfits[4] = {3103, 3104, 3209, 3208};
constexpr int kCardsBought[4] = {1009, 1026, 1017, 1024};
constexpr int kMostGifts[4] = {4, -1, 4, 3};

// Decides which cards a profile gives away at a card shop. No profile's range holds the card that
// kCardsBought names for it: profile 0 buys 1009 and sells from 1011 up, profile 1 leaves out
// 1026, profile 2 leaves out 1017 to 1022, profile 3 stops at 1022 and buys 1024. Change the two
// together, or a visit would sell a card and buy it straight back.
bool SoldByProfile(int profile, int card)
{
    switch (profile) {
    case 0:
        return card >= 1011 && card <= 1030;
    case 1:
        return card >= 1001 && card <= 1030 && card != 1026;
    case 2:
        return card >= 1001 && card <= 1030 && !(card >= 1017 && card <= 1022);
    case 3:
        return card >= 1001 && card <= 1022;
    default:
        return false;
    }
}

// Gift ids run from 2001 to 2030, but the excluded ones are not picked here even when the item
// table knows them.
bool IsShopGift(int id)
{
    return id >= 2001 && id <= 2030 && id != 2002 && id != 2003 && id != 2004 && id != 2016 && id != 2030;
}

// The list must not be empty: the upper bound would be -1. The result refers into the list, so the
// list has to outlive it.
template <class T> const T& RandomEntry(const std::vector<T>& list)
{
    return list[static_cast<size_t>(RandomInt(0, static_cast<int>(list.size()) - 1))];
}

} // namespace

void C_BoardPawn::ComputerChangeOutfit()
{
    C_GameWorld* w = C_GameWorld::GetInstance();
    const int profile = pathFinder.GetAiNumber();
    if (!w || profile < 0 || profile > 3) return;
    const int outfit = kOutfits[profile];
    // Nothing happens, and nothing is told, when the outfit is already worn or not carried.
    if (w->GetOutfit(-1) == outfit || !w->HasItem(outfit, -1)) return;
    // Only what the player's kind may wear, as the item bag allows it.
    if (!w->CanWearOutfit(w->GetMemberKind(-1), outfit)) return;
    const std::string message = OwnName() + Text(kTextChangesClothes) + w->GetItemName(outfit);
    w->ChangeOutfit(outfit, -1, 0);
    ShowText(message);
}

// Picks at most one card by going through the steps in order of priority. The first step that sets
// card wins, because each later one tests it first and then does not even draw its chance. The
// choice is carried out only at the end, after all steps.
void C_BoardPawn::ComputerUseItems()
{
    // Cleared before any return, so that it reads 1 only when a card was used in this call.
    ai.itemUsed = 0;
    C_GameWorld* w = C_GameWorld::GetInstance();
    if (!w) return;
    const auto carries = [w](int id) { return w->HasItem(id, -1); };
    const uint32_t distance = ai.distanceToTarget;
    int card = 0;
    int target = -1;
    bool date = false;
    // 1. the exact card for the distance
    if (fixedRollTurns == 0 && distance >= 1 && distance <= 6 && carries(1000 + static_cast<int>(distance))) {
        // This step needs no chance. With distance 4 and card 1004 in the bag, the roll is fixed
        // at 4, which is just the way left to go.
        fixedRoll = distance;
        card = 1000 + static_cast<int>(distance);
    }
    // 2. healing
    if (!card && Chance(pathFinder.GetWeight(12))) {
        const int hp = w->GetHpPercent(-1);
        // From 50 percent up nothing is used. Below that 1027 is preferred, and 1028 is taken if
        // it is the only one carried or if health is under 25: with both cards, 30 percent gives
        // 1027 and 20 percent gives 1028.
        if (hp < 50) {
            if (carries(1027))
                card = (carries(1028) && hp < 25) ? 1028 : 1027;
            else if (carries(1028))
                card = 1028;
        }
    }
    // 3. money
    if (!card && Chance(pathFinder.GetWeight(13)) && w->GetMoney(-1) < 0) {
        // Reached only with money below zero; a balance of exactly 0 does not count.
        if (carries(1030))
            card = 1030;
        else if (carries(1016))
            card = 1016;
    }
    // 4. an attack on another player
    if (!card && Chance(pathFinder.GetWeight(14))) {
        // Each carried kind enters once, so several copies of one card do not make it likelier.
        std::vector<int> attacks;
        for (int id : {1017, 1018, 1019, 1020, 1022})
            if (carries(id)) attacks.push_back(id);
        // Targets are party positions, with this pawn's own index left out. If either list stays
        // empty, card remains 0 and the later steps get their turn.
        std::vector<int> others;
        for (int i = 0; i < w->GetPartySize(); ++i)
            if (i != index) others.push_back(i);
        if (!attacks.empty() && !others.empty()) {
            card = RandomEntry(attacks);
            target = RandomEntry(others);
        }
    }
    // 5. the date card, only when a date can be booked
    if (!card && Chance(pathFinder.GetWeight(15)) &&
        ai.appointmentCount < static_cast<uint32_t>(pathFinder.GetWeight(20)) && carries(1026)) {
        // The conditions BookDate needs are tested before the card is chosen, so that the card is
        // not spent where no partner has any affection or no place is free.
        bool liked = false;
        for (int i = 0; i < kPartners; ++i) liked = liked || w->GetAffection(i, -1) != 0;
        if (liked && !ai.freePlaces.empty()) {
            card = 1026;
            date = true;
        }
    }
    // 6. more dice for a long way
    if (!card && fixedRollTurns == 0) {
        // The bands do not overlap: distance 12 asks only for card 1009 and three dice. If its
        // chance fails or the card is missing, no other dice card is tried, but a distance of 20
        // or more can still reach the next step.
        if (distance >= 7 && distance <= 10) {
            if (Chance(pathFinder.GetWeight(16)) && carries(1008)) {
                card = 1008;
                diceCount = 2;
            }
        } else if (distance >= 11 && distance <= 14) {
            if (Chance(pathFinder.GetWeight(17)) && carries(1009)) {
                card = 1009;
                diceCount = 3;
            }
        } else if (distance >= 15) {
            if (Chance(pathFinder.GetWeight(18)) && carries(1010)) {
                card = 1010;
                diceCount = 4;
            }
        }
    }
    // 7. far from the target
    if (!card && distance >= 20 && Chance(pathFinder.GetWeight(19))) {
        if (carries(1011))
            card = 1011;
        else if (carries(1013))
            card = 1013;
    }
    if (!card) return;
    // The target stays -1 for every card but an attack. The card is used before the date is
    // booked, and the message tells of the card even if BookDate then fails.
    w->UseItem(card, target, -1, 0);
    std::string message = OwnName() + Text(kTextUsesCard) + w->GetItemName(card);
    if (date && BookDate()) {
        const char* partner = w->GetPartnerName(ai.bookedPartner, -1);
        message += Text(kTextDateBooked) + (partner ? partner : "") + Text(kTextDateWith) +
                   Text(kTextPlaceNames + ai.bookedPlace);
    }
    ai.itemUsed = 1;
    ShowText(message);
}

// Books one date for the current member: a random free place with a random partner who has some
// affection for it, or by chance with the favourite of a human rival. The result is left in
// ai.bookedPartner and ai.bookedPlace, from which ComputerUseItems builds its message.
bool C_BoardPawn::BookDate()
{
    C_GameWorld* w = C_GameWorld::GetInstance();
    if (!w) return false;
    std::vector<int> partners;
    for (int i = 0; i < kPartners; ++i)
        if (w->GetAffection(i, -1) != 0) partners.push_back(i);
    // Nobody to date or nowhere free: nothing is booked.
    if (partners.empty() || ai.freePlaces.empty()) return false;
    // The position is drawn rather than the entry, since it is needed to take the place off the
    // free list; otherwise a later date could draw it again.
    const size_t at = static_cast<size_t>(RandomInt(0, static_cast<int>(ai.freePlaces.size()) - 1));
    const int place = ai.freePlaces[at];
    ai.freePlaces.erase(ai.freePlaces.begin() + static_cast<std::ptrdiff_t>(at));
    int partner = RandomEntry(partners);
    if (Chance(pathFinder.GetWeight(22))) {
        std::vector<int> rivals;
        C_BoardWorld* board = C_BoardWorld::PeekInstance();
        // A rival is a human player whose member is of the same kind as this pawn's.
        const int kind = w->GetMemberKind(index);
        for (int i = 0; board && i < board->GetPlayerCount(); ++i)
            if (!board->GetPawn(i)->IsComputer() && w->GetMemberKind(i) == kind) rivals.push_back(i);
        if (!rivals.empty()) {
            const int rival = RandomEntry(rivals);
            // Finds the rival's favourite. The comparison lets equals through, so the highest
            // number wins a tie: affections 3, 7, 7, 0, 0, 0 give partner 2, and all zeros give
            // partner 5.
            int best = 0;
            for (int i = 1; i < kPartners; ++i)
                if (w->GetAffection(i, rival) >= w->GetAffection(best, rival)) best = i;
            // The favourite replaces the random partner only if this member has affection there
            // too; otherwise the first draw stands.
            if (w->GetAffection(best, -1) != 0) partner = best;
        }
    }
    w->MakeAppointment(partner, place);
    ++ai.appointmentCount;
    ai.bookedPartner = partner;
    ai.bookedPlace = place;
    return true;
}

namespace {

// Copies of `id` the current member carries.
int Copies(const C_GameWorld& w, int id)
{
    // Without a current member the count is 0, so SellAll then sells nothing.
    const C_Character* c = w.GetPartyMember(-1);
    return c ? c->CountItem(w, id) : 0;
}

// Sells every carried copy of `id`; the number really sold.
int SellAll(C_GameWorld& w, int id)
{
    int sold = 0;
    // Counts the bag again after each sale instead of relying on SellItem. Three copies sold
    // singly go 3, 2, 1, 0 and give 3; a sale that removes nothing ends the loop, which would
    // otherwise never finish.
    for (int n = Copies(w, id); n > 0;) {
        w.SellItem(id, -1);
        const int left = Copies(w, id);
        if (left >= n) break;
        sold += n - left;
        n = left;
    }
    return sold;
}

// The outfits the current member carries, each once, in rising id order.
std::vector<int> CarriedOutfits(const C_GameWorld& w)
{
    std::vector<int> ids;
    if (const C_Character* c = w.GetPartyMember(-1))
        for (const auto& page : c->inventory)
            for (int32_t id : page)
                if (w.IsOutfit(id)) ids.push_back(id);
    // Sorting comes first because std::unique drops only neighbouring duplicates.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Buys one copy of `id`; true when it is really in the bag (the money sufficed and there was room).
bool BuyOne(C_GameWorld& w, int id)
{
    const int before = Copies(w, id);
    w.BuyItem(id, -1);
    return Copies(w, id) > before;
}

// Puts the colour code before the name and ~0; after it: " ~2;", a name N and 3 give " ~2;N~0; x
// 3".
std::string Entry(const char* colour, const std::string& name, int n)
{
    return std::string(colour) + name + "~0; x " + std::to_string(n);
}

} // namespace

// The value of the cell the pawn stands on selects the shop; on other cells the method returns
// without a word. Sales come before purchases, so the card shop's free slots are counted after
// selling.
void C_BoardPawn::ComputerShop()
{
    C_GameWorld* w = C_GameWorld::GetInstance();
    C_BoardWorld* board = C_BoardWorld::PeekInstance();
    const int profile = pathFinder.GetAiNumber();
    if (!w || !board || profile < 0 || profile > 3) return;
    const int value = board->GetCellValue(GetCellIndex());
    std::string sold, bought;
    int shopName = 0;
    if (value == 1 || value == 38 || value == 39 || value == 40) {
        shopName = kTextCardShop;
        int ids = 0;
        // At most five kinds of card go in one visit, lowest ids first. A kind counts only if a
        // copy was really sold, so refused sales do not use up the five.
        for (int id = 1001; id <= 1030 && ids < 5; ++id) {
            if (!SoldByProfile(profile, id)) continue;
            const int n = SellAll(*w, id);
            if (n == 0) continue;
            ++ids;
            sold += Entry(" ~2;", w->GetItemName(id), n);
        }
        const int card = kCardsBought[profile];
        int n = 0;
        // The free slots found at the start limit the attempts. A failed purchase does not end the
        // loop; it just adds nothing to n.
        for (int free = w->GetFreeSlots(0, -1); free > 0; --free) n += BuyOne(*w, card) ? 1 : 0;
        if (n > 0) bought += Entry(" ~2;", w->GetItemName(card), n);
    } else if (value == 14) {
        shopName = kTextGiftShop;
        int n = w->GetFreeSlots(1, -1);
        if (kMostGifts[profile] >= 0) n = std::min(n, kMostGifts[profile]);
        int chosen = 0;
        int previousPrice = 0;
        // Climbs the price list one step per purchase. With prices 100, 100 and 250 and four
        // slots, it tries the first 100, then 250 three times: only a strictly higher price is a
        // next step, so the second gift at 100 is passed over.
        for (int k = 0; k < n; ++k) {
            int next = 0, nextPrice = 0;
            for (int id = 2001; id <= 2030; ++id) {
                if (!IsShopGift(id) || !w->FindItem(id)) continue;
                const int price = w->GetItemPrice(id);
                if (price > previousPrice && price < 100000 && (next == 0 || price < nextPrice)) {
                    next = id;
                    nextPrice = price;
                }
            }
            // No dearer gift left: the one chosen before once more.
            if (next != 0) {
                chosen = next;
                // Raised before the purchase is tried, so a gift that could not be bought is not
                // tried again while a dearer one exists.
                previousPrice = nextPrice;
            }
            if (chosen != 0 && BuyOne(*w, chosen)) bought += Entry(" ~7;", w->GetItemName(chosen), 1);
        }
    } else if (value == 2) {
        shopName = kTextOutfitShop;
        const int wanted = kOutfits[profile];
        const int worn = w->GetOutfit(-1);
        const bool needed = worn != wanted && !w->HasItem(wanted, -1);
        // The list is a copy, so sales may change the bag while the loop runs.
        for (int id : CarriedOutfits(*w)) {
            if (profile == 0 && id == worn) continue;
            const int n = SellAll(*w, id);
            if (n > 0) sold += Entry(" ~5;", w->GetItemName(id), n);
        }
        if (needed && BuyOne(*w, wanted)) bought += Entry(" ~5;", w->GetItemName(wanted), 1);
    } else {
        return;
    }
    // A visit without any trade shows no text.
    if (sold.empty() && bought.empty()) return;
    std::string message = OwnName() + Text(kTextAtShop) + Text(shopName) + "~l;";
    if (!sold.empty()) message += Text(kTextSold) + sold + "~l;";
    if (!bought.empty()) message += Text(kTextBought) + bought;
    ShowText(message);
}
