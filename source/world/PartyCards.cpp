// The item cards that act on several players at once: each lists every player in turn, with what
// happened to the ones taking part.
#include "engine/Random.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <vector>

namespace {

// Matches the length of the chosen arrays. The loops stop here or at the party size, whichever is
// smaller, so chosen is not read past its end.
constexpr int kCardSlots = 4;
constexpr int kNotTakingPart = 131;
const char* const kLineBreak = "~l;";

} // namespace

// Works in two passes, because the average has to be known before any balance is overwritten.
void C_GameWorld::SplitMoneyEvenly(const int chosen[4])
{
    composedMessage.clear();
    // Wider than the balances, so that adding several large ones cannot overflow.
    long long sum = 0;
    int count = 0;
    for (int s = 0; s < kCardSlots && s < GetPartySize(); ++s)
        if (chosen[s] && Member(s)) {
            sum += Member(s)->stats[7];
            ++count;
        }
    // With nobody taking part there is nothing to divide by; the message stays empty and is not
    // shown.
    if (count == 0) return;
    // Integer division drops the remainder: 100, 50 and 51 add up to 201 and give 67 each, but 10
    // and 5 give 7 each and lose 1.
    const int average = static_cast<int>(sum / count);
    std::string line;
    FormatString(line, GetMessage(119).c_str(), average);
    for (int s = 0; s < kCardSlots && s < GetPartySize(); ++s) {
        C_Character* c = Member(s);
        if (!c) continue;
        composedMessage += c->fullName;
        if (chosen[s]) {
            c->stats[7] = average;
            composedMessage += line;
        } else {
            composedMessage += GetMessage(kNotTakingPart);
        }
        composedMessage += kLineBreak;
    }
    ShowPendingMessage();
}

void C_GameWorld::ShuffleItems(const int chosen[4])
{
    composedMessage.clear();
    std::vector<int32_t> pool;
    int count = 0;
    for (int s = 0; s < kCardSlots && s < GetPartySize(); ++s) {
        C_Character* c = Member(s);
        if (!c) continue;
        composedMessage += c->fullName;
        if (chosen[s]) {
            ++count;
            // Slots are emptied while the pool is filled, so those beyond the later share stay at
            // 0, which marks an empty slot.
            for (int32_t& item : c->inventory[0]) {
                if (item != 0) pool.push_back(item);
                item = 0;
            }
            composedMessage += GetMessage(120);
        } else {
            composedMessage += GetMessage(kNotTakingPart);
        }
        composedMessage += kLineBreak;
    }
    // Each position swaps with itself or a later one: with n = 4 and i = 1 the partner is 1, 2 or
    // 3.
    const size_t n = pool.size();
    for (size_t i = 0; i + 1 < n; ++i)
        std::swap(pool[i], pool[i + static_cast<size_t>(plat::Rand()) % (n - i)]);
    // Every player taking part gets the same share; the cards left over are lost.
    if (count > 0) {
        // Seven cards among three players give two each. Share times count never exceeds n, so
        // next stays inside the pool.
        const size_t share = n / static_cast<size_t>(count);
        size_t next = 0;
        for (int s = 0; s < kCardSlots && s < GetPartySize(); ++s) {
            C_Character* c = Member(s);
            if (!c || !chosen[s]) continue;
            for (size_t k = 0; k < share && k < C_Character::kPageSlots; ++k)
                c->inventory[0][k] = pool[next++];
        }
    }
    ShowPendingMessage();
}

void C_GameWorld::ClampNegativeMoney(const int chosen[4])
{
    composedMessage.clear();
    for (int s = 0; s < kCardSlots && s < GetPartySize(); ++s) {
        C_Character* c = Member(s);
        if (!c) continue;
        composedMessage += c->fullName;
        if (chosen[s]) {
            // Only balances below 1 change, yet message 121 is added for each participant, whether
            // or not the balance moved.
            if (c->stats[7] < 1) c->stats[7] = 0;
            composedMessage += GetMessage(121);
        } else {
            composedMessage += GetMessage(kNotTakingPart);
        }
        composedMessage += kLineBreak;
    }
    ShowPendingMessage();
}
