/*
 * Keeps a character's stats, birthday, bag and relations. Bag calls that take an item id look it
 * up in the world, and the item's page field chooses which of three ten-slot pages is searched.
 * Adding fills the first empty slot and removing closes the gap, so these calls keep a packed page
 * packed. Totals are widened or saturated to stay within 32 bits.
 */
#include "world/Character.h"

#include "engine/Random.h"
#include "engine/Saturate.h"
#include "world/GameWorld.h"
#include "world/Item.h"
#include "world/RecordText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Base stats 0-5 for each date range.
constexpr int kBirthStats[12][6] = {
    {7, 7, 5, 7, 9, 6},  {4, 7, 10, 6, 7, 6}, {10, 6, 6, 6, 5, 7}, {6, 5, 6, 10, 7, 7},
    {7, 7, 6, 7, 10, 4}, {5, 8, 9, 6, 5, 8},  {8, 7, 5, 6, 7, 7},  {6, 5, 6, 8, 6, 10},
    {6, 10, 4, 5, 8, 8}, {5, 9, 9, 7, 6, 4},  {9, 6, 7, 6, 6, 6},  {6, 5, 5, 9, 7, 9},
};

// Last month × 100 + day of each date range 0-10 (range 0 starts on 121; the rest is range 11).
constexpr int kRangeEnds[11] = {219, 320, 420, 520, 622, 722, 822, 922, 1023, 1122, 1221};

const C_Item* Definition(const C_GameWorld& world, int itemId)
{
    return world.FindItem(itemId);
}

// The 0-based page of a defined item, -1 when its page field is not 1-3.
int PageOf(const C_Item* item)
{
    return (item && item->page >= 1 && item->page <= C_Character::kPages) ? item->page - 1 : -1;
}

} // namespace

C_Character::C_Character(const char* line)
{
    if (line) {
        std::istringstream words(line);
        std::string w;
        if (words >> w) id = std::atoi(w.c_str());
        if (words >> w) CopyTextField(fullName, sizeof fullName, w);
    }
    Reset();
}

void C_Character::Reset()
{
    // Built through the tag constructor because the ordinary one calls Reset and would recurse.
    // The id and full name are copied in first, as the assignment below overwrites the whole
    // object.
    C_Character blank{BlankTag{}};
    blank.id = id;
    std::memcpy(blank.fullName, fullName, sizeof fullName);
    *this = blank;
    stats[6] = GetMaxHp();
    SetBirthday(10, 13, 1);
}

// Sets three of the six affections to 1: entries 3 and 4, plus 0 for kind 0 or 2 for any other.
// The rest keep their values.
void C_Character::SetGender(int newKind)
{
    kind = newKind;
    affections[3] = 1;
    affections[4] = 1;
    affections[newKind == 0 ? 0 : 2] = 1;
}

int C_Character::DateRange(int monthDay)
{
    // Range 11 spans the year's end: both 110 and 1222 fall in it.
    if (monthDay < 121) return 11;
    for (int r = 0; r < 11; ++r)
        if (monthDay <= kRangeEnds[r]) return r;
    return 11;
}

// 13 October becomes 1013, the first range end not below it is 1023, so the range is 8 and the
// star sign (8 + 10) % 12 = 6.
void C_Character::SetBirthday(int month, int day, int withStats)
{
    birthday = month * 100 + day;
    const int r = DateRange(birthday);
    starSign = (r + 10) % 12;
    if (!withStats) return;
    for (int i = 0; i < 6; ++i) stats[i] = kBirthStats[r][i];
    static constexpr int kTypeStat[4] = {2, 4, 0, 3};
    // The type must be set beforehand to count here. In range 8, type 0 raises stat 2 from 4 to 7.
    if (type >= 0 && type < 4) stats[kTypeStat[type]] += 3;
}

// Only stats 0-5 include the outfit bonus; 8 and 9 read as at least 0, and an index outside 0-9
// gives 0.
int C_Character::GetStat(int i) const
{
    if (i < 0 || i >= 10) return 0;
    if (i < 6) return SaturatingAdd(stats[i], outfitBonus[i]);
    if (i >= 8) return stats[i] < 0 ? 0 : stats[i];
    return stats[i];
}

int C_Character::GetMaxHp() const
{
    return ClampToInt32(int64_t{stats[0]} + outfitBonus[0] + 30);
}

void C_Character::Heal(int amount)
{
    const int maxHp = GetMaxHp();
    if (static_cast<long long>(stats[6]) + amount >= maxHp) stats[6] = maxHp;
}

// Slots are numbered across pages, so page 1, slot 3 is 13. A null item has no page and gives -2,
// like one not carried.
int C_Character::FindItemSlot(const C_Item* item) const
{
    const int page = PageOf(item);
    if (page < 0) return -2;
    for (int s = 0; s < kPageSlots; ++s)
        if (inventory[page][s] == item->id) return page * kPageSlots + s;
    return -2;
}

int C_Character::CountItem(const C_GameWorld& world, int itemId) const
{
    const int page = PageOf(Definition(world, itemId));
    if (page < 0) return 0;
    int carried = 0;
    for (int s = 0; s < kPageSlots; ++s)
        if (inventory[page][s] == itemId) ++carried;
    return carried;
}

int C_Character::HasItem(const C_GameWorld& world, int itemId, int count) const
{
    const int carried = CountItem(world, itemId);
    // A count of 0 or less still requires one copy.
    return (carried >= 1 && carried >= count) ? 1 : 0;
}

// Answers the slot across pages, -1 when the item has no valid page, or -2 when its page is full.
int C_Character::AddItem(const C_GameWorld& world, int itemId)
{
    const int page = PageOf(Definition(world, itemId));
    if (page < 0) return -1;
    for (int s = 0; s < kPageSlots; ++s)
        if (inventory[page][s] == 0) {
            inventory[page][s] = itemId;
            return page * kPageSlots + s;
        }
    return -2;
}

// Later items move down one slot, so slot numbers noted earlier may go stale. The caller must pass
// a valid page and slot.
int C_Character::RemoveAt(int page, int slot)
{
    for (int s = slot; s + 1 < kPageSlots; ++s) inventory[page][s] = inventory[page][s + 1];
    inventory[page][kPageSlots - 1] = 0;
    return slot;
}

// Removes the first copy only and answers its slot within the page, -1 when none is carried, or 0
// when the item has no valid page.
int C_Character::RemoveItem(const C_GameWorld& world, int itemId)
{
    const int page = PageOf(Definition(world, itemId));
    if (page < 0) return 0;
    for (int s = 0; s < kPageSlots; ++s)
        if (inventory[page][s] == itemId) return RemoveAt(page, s);
    return -1;
}

int C_Character::GetFreeSlots(int page) const
{
    if (page < 0 || page >= kPages) return 0;
    int used = 0;
    for (int s = 0; s < kPageSlots; ++s)
        if (inventory[page][s] != 0) ++used;
    return kPageSlots - used;
}

int C_Character::TakeRandomItem()
{
    const int count = kPageSlots - GetFreeSlots(0);
    if (count == 0) return 0;
    // Relies on page 0 being packed: with 4 items, slots 0-3 are the filled ones. The empty case
    // has already returned, so the modulo never divides by zero.
    const int slot = plat::Rand() % count;
    const int itemId = inventory[0][slot];
    RemoveAt(0, slot);
    return itemId;
}

int C_Character::UseItem(C_GameWorld& world, int itemId, int target)
{
    if (C_Item* item = world.FindItem(itemId)) {
        // The copy leaves the bag before the effect runs.
        RemoveItem(world, itemId);
        item->Apply(world, target);
    }
    return 1;
}

int C_Character::GetScoreATotal() const
{
    return ClampToInt32(int64_t{scoresA[0]} + scoresA[1] + scoresA[2] + scoresA[3]);
}
int C_Character::GetScoreBTotal() const
{
    return ClampToInt32(int64_t{scoresB[0]} + scoresB[1] + scoresB[2] + scoresB[3]);
}

void C_Character::SetAppointment(int partner, int place)
{
    // Partner 2 is stored as 3, and partner -1 clears the place to 0.
    if (place >= 0 && place < kPlaces) appointments[place] = SaturatingAdd(partner, 1);
}

int C_Character::GetAppointment(int place) const
{
    return (place >= 0 && place < kPlaces) ? appointments[place] : 0;
}

// A null part keeps its present text, and the full name is still rebuilt from both.
void C_Character::SetNameParts(const char* family, const char* given)
{
    if (family) CopyTextField(familyName, sizeof familyName, family);
    if (given) CopyTextField(givenName, sizeof givenName, given);
    CopyTextField(fullName, sizeof fullName, std::string(familyName) + givenName);
}
