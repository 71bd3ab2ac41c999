/*
 * Keeps the data of one play-through behind lookups by id and by party slot, and changes it
 * through small operations on members, items, flags, variables and scripts. A slot passes through
 * ResolveSlot and Member, which turn it into a character or null, so a bad slot ends in a neutral
 * result. Flags and variables are split by number between the current member and the world, which
 * makes currentSlot shared state behind many calls. SetFlag and QueueDrama put scripts on the run
 * queue, and RunDramaQueue works it off from the front. The board, panel and scenario are reached
 * through links that may be null.
 */
#include "world/GameWorld.h"

#include "engine/Saturate.h"
#include "platform/Trace.h"
#include "world/BoardRecord.h"

#include <algorithm>
#include <cstdio>

namespace {

C_GameWorld* s_World = nullptr;

// Pairs are (row, column), so spot 2 is row 74, column 43. The order is the index that GetSpotCell
// takes.
constexpr C_Cell kSpotCells[C_GameWorld::kSpots] = {
    {46, 31}, {64, 36}, {74, 43}, {72, 12}, {62, 11}, {76, 38}, {44, 46}, {22, 29}, {30, 37},
    {34, 23}, {46, 17}, {89, 31}, {62, 27}, {46, 9},  {19, 33}, {90, 21}, {62, 49}, {92, 42},
};

// Indexed by the place number of an appointment: place 3 is row 89, column 31. Reordering the
// entries would move existing appointments to other cells.
constexpr C_Cell kPlaceCells[C_GameWorld::kPlaces] = {
    {46, 17}, {72, 12}, {77, 29}, {89, 31}, {34, 23}, {30, 37}, {92, 42},
    {44, 46}, {62, 11}, {64, 36}, {76, 38}, {74, 43}, {22, 29},
};

} // namespace

C_GameWorld::C_GameWorld()
{
    // The first world built claims the instance. One built while it exists stays unregistered and
    // does not take over when the first is destroyed.
    if (!s_World) s_World = this;
}

C_GameWorld::~C_GameWorld()
{
    ReleaseWorld();
    if (s_World == this) s_World = nullptr;
}

C_GameWorld* C_GameWorld::GetInstance()
{
    return s_World;
}

// ---- lookups ----

C_Item* C_GameWorld::FindItem(int id) const
{
    if (id == 0) return nullptr;
    const auto it = itemIndex.find(id);
    return it == itemIndex.end() ? nullptr : it->second;
}

int C_GameWorld::GetItemPrice(int id) const
{
    const C_Item* item = FindItem(id);
    return item ? item->price : 0;
}

std::string C_GameWorld::GetItemName(int id) const
{
    const C_Item* item = FindItem(id);
    return item ? std::string(item->name) : std::string();
}

C_Character* C_GameWorld::FindCharacter(int id) const
{
    // Id 0 stands for the current member, so the answer changes with currentSlot. FindItem, in
    // contrast, treats 0 as no item.
    if (id == 0) return Member(-1);
    const auto it = characterIndex.find(id);
    return it == characterIndex.end() ? nullptr : it->second;
}

C_Drama* C_GameWorld::FindDrama(int id) const
{
    C_Drama* const* drama = dramaIndex.Find(static_cast<uint32_t>(id));
    return drama ? *drama : nullptr;
}

C_MapEvent* C_GameWorld::FindMapEventHere() const
{
    const int slot = ResolveSlot(-1);
    if (slot < 0) return nullptr;
    // Cells are numbered row by row, as the events store them.
    const int cell =
        party[static_cast<size_t>(slot)].row * kBoardRecordColumns + party[static_cast<size_t>(slot)].column;
    // When two events share a cell, the one added first is found.
    for (const auto& event : mapEvents)
        if (event->cell == cell) return event.get();
    return nullptr;
}

std::string C_GameWorld::GetMessage(uint32_t id) const
{
    return messages.Find(id);
}

C_Cell C_GameWorld::GetSpotCell(int i) const
{
    // An index out of range gives row 0, column 0, which the caller cannot tell from a real cell
    // by its value.
    return (i >= 0 && i < kSpots) ? kSpotCells[i] : C_Cell{};
}
C_Cell C_GameWorld::GetPlaceCell(int p) const
{
    return (p >= 0 && p < kPlaces) ? kPlaceCells[p] : C_Cell{};
}

// ---- party ----

int C_GameWorld::ResolveSlot(int slot) const
{
    // The range check comes after -1 is replaced, so a currentSlot beyond the party is refused
    // too. With four members and currentSlot 2, -1 gives 2, while 4 and -2 both give -1.
    if (slot == -1) slot = currentSlot;
    return (slot >= 0 && slot < GetPartySize()) ? slot : -1;
}

C_Character* C_GameWorld::Member(int slot) const
{
    // Null has two causes: the slot is not in the party, or its character id is not in the index,
    // as after ReleaseWorld, which leaves the party in place.
    slot = ResolveSlot(slot);
    if (slot < 0) return nullptr;
    const auto it = characterIndex.find(party[static_cast<size_t>(slot)].character);
    return it == characterIndex.end() ? nullptr : it->second;
}

void C_GameWorld::GetPartySlot(C_PartySlot& out, int slot) const
{
    slot = ResolveSlot(slot);
    // For a bad slot `out` keeps what the caller put there, so it should be initialised
    // beforehand.
    if (slot >= 0) out = party[static_cast<size_t>(slot)];
}

C_Character* C_GameWorld::GetPartyMember(int slot) const
{
    return Member(slot);
}

int C_GameWorld::GetMemberController(int slot) const
{
    slot = ResolveSlot(slot);
    return slot < 0 ? 0 : party[static_cast<size_t>(slot)].controller;
}

int C_GameWorld::GetMemberKind(int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->kind : 0;
}

const char* C_GameWorld::GetMemberName(int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->fullName : "";
}

const char* C_GameWorld::GetPartnerName(int partner, int slot) const
{
    // Six partners per kind: kind 0 uses characters 1001-1006, other kinds 1007-1012. Partner 2 of
    // a kind 1 member is 1009. A missing member counts as kind 0.
    if (partner < 0 || partner > 5) return "";
    const C_Character* c = FindCharacter((GetMemberKind(slot) == 0 ? 1001 : 1007) + partner);
    return c ? c->fullName : "";
}

void C_GameWorld::SetCurrentMember(int slot)
{
    slot = ResolveSlot(slot);
    if (slot < 0) return;
    currentSlot = slot;
    C_Character* c = Member(slot);
    // A member without HP is healed on becoming current only once the board reports no rest turns
    // left. Without a board there are none to wait for, so the healing comes at once.
    const int restTurns = p_BoardLink ? p_BoardLink->GetPlayerRestTurns(slot) : 0;
    if (c && c->stats[6] < 1 && restTurns < 1) c->Heal(999);
    if (p_PanelLink) p_PanelLink->SetPlayer(slot);
}

// ---- stats and relations ----

int C_GameWorld::GetStat(int i, int slot) const
{
    const C_Character* c = Member(slot);
    if (!c || i < 0 || i >= 10) return 0;
    // Only stats 0-5 have an outfit bonus. HP (6), money (7) and the rest are returned as stored.
    return i < 6 ? SaturatingAdd(c->stats[i], c->outfitBonus[i]) : c->stats[i];
}

void C_GameWorld::AddStat(int i, int delta, int slot)
{
    C_Character* c = Member(slot);
    if (!c || i < 0 || i >= 10) return;
    // Changes the stored value without the outfit bonus, and never leaves it below zero: 30 with a
    // delta of -50 becomes 0. No upper limit but that of the integer applies, not even for HP.
    c->stats[i] = std::max(0, SaturatingAdd(c->stats[i], delta));
}

int C_GameWorld::GetMoney(int slot) const
{
    return GetStat(7, slot);
}

int C_GameWorld::GetHpPercent(int slot) const
{
    const C_Character* c = Member(slot);
    // A maximum of zero or less would make the division below meaningless.
    if (!c || c->GetMaxHp() <= 0) return 0;
    const float percent = static_cast<float>(c->stats[6]) / static_cast<float>(c->GetMaxHp()) * 100.0f;
    // The clamp keeps the float within what an int can hold, since converting a larger one is
    // undefined. The fraction is dropped: 45 of 60 gives 75, but 1 of 300 gives 0 although HP is
    // left.
    return static_cast<int>(std::clamp(percent, -1.0e9f, 1.0e9f));
}

int C_GameWorld::GetScoreA(int i, int slot) const
{
    const C_Character* c = Member(slot);
    return (c && i >= 0 && i < 4) ? c->scoresA[i] : 0;
}

int C_GameWorld::GetScoreB(int i, int slot) const
{
    const C_Character* c = Member(slot);
    return (c && i >= 0 && i < 4) ? c->scoresB[i] : 0;
}

int C_GameWorld::GetScoreATotal(int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->GetScoreATotal() : 0;
}

int C_GameWorld::GetScoreBTotal(int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->GetScoreBTotal() : 0;
}

void C_GameWorld::ClearScoreAForAll()
{
    for (int s = 0; s < GetPartySize(); ++s)
        if (C_Character* c = Member(s)) std::fill(std::begin(c->scoresA), std::end(c->scoresA), 0);
}

void C_GameWorld::ClearStat8ForAll()
{
    for (int s = 0; s < GetPartySize(); ++s)
        if (C_Character* c = Member(s)) c->stats[8] = 0;
}

int C_GameWorld::GetAffection(int i, int slot) const
{
    const C_Character* c = Member(slot);
    return (c && i >= 0 && i < 6) ? c->affections[i] : 0;
}

void C_GameWorld::AddAffectionToMet(int delta, int slot)
{
    C_Character* c = Member(slot);
    if (!c) return;
    // Entries at zero or below are passed over, so a general bonus cannot start a relation. A
    // negative delta can bring an entry down to zero or less, and later calls then skip it.
    for (int32_t& a : c->affections)
        if (a > 0) a = SaturatingAdd(a, delta);
}

int C_GameWorld::GetAppointment(int place, int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->GetAppointment(place) : 0;
}

void C_GameWorld::GetAppointmentCell(C_Cell& out, int place, int slot) const
{
    // `out` is always written: without an appointment it becomes row 0, column 0.
    out = GetAppointment(place, slot) != 0 ? GetPlaceCell(place) : C_Cell{};
}

// ---- items ----

bool C_GameWorld::HasItem(int item, int slot) const
{
    const C_Character* c = Member(slot);
    return c && c->HasItem(*this, item, 1) != 0;
}

int C_GameWorld::GetFreeSlots(int page, int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->GetFreeSlots(page) : 0;
}

int C_GameWorld::RemoveItem(int item, int slot)
{
    C_Character* c = Member(slot);
    // The result says that member and item exist, not that a copy was in the bag.
    if (!c || !FindItem(item)) return 0;
    c->RemoveItem(*this, item);
    return 1;
}

int C_GameWorld::BuyItem(int item, int slot)
{
    C_Character* c = Member(slot);
    const C_Item* def = FindItem(item);
    // Money equal to the price is enough. The 1 returned below means the purchase was allowed:
    // when AddItem gives a negative result, nothing is charged and the result is still 1.
    if (!c || !def || c->stats[7] < def->price) return 0;
    if (c->AddItem(*this, item) >= 0) c->stats[7] = SaturatingSub(c->stats[7], def->price);
    return 1;
}

int C_GameWorld::SellItem(int item, int slot)
{
    C_Character* c = Member(slot);
    const C_Item* def = FindItem(item);
    if (!c || !def) return 0;
    // Money only for a copy really taken out of the bag.
    if (c->RemoveItem(*this, item) >= 0) c->stats[7] = SaturatingAdd(c->stats[7], def->price / 2);
    return 1;
}

int C_GameWorld::UseItem(int item, int targetSlot, int slot, int argument)
{
    C_Character* c = Member(slot);
    if (!c || !FindItem(item)) return 0;
    const bool isCard = item >= 1001 && item <= 1030;
    // A card aimed at one player (1017-1023) needs one to aim at: slot -1 would be the user, who
    // would take the card's harm. Without a target it takes no effect and stays in the bag.
    const bool aimed = item >= 1017 && item <= 1023;
    if (aimed && (targetSlot < 0 || targetSlot >= GetPartySize())) return 0;
    // Anything but a card, or a card without a board, is simply used up here: Apply is not called.
    if (!isCard || !p_BoardLink) {
        c->RemoveItem(*this, item);
        ShowPendingMessage();
        return 1;
    }
    // The played copy leaves the bag before the board acts (which is what the member's use of it
    // does first): card 1015 deals the bags anew and would otherwise deal it out to a player.
    c->RemoveItem(*this, item);
    // The board goes first and its result decides whether the item's own effect follows.
    if (p_BoardLink->UseItemCard(item, currentSlot, targetSlot, argument))
        FindItem(item)->Apply(*this, targetSlot);
    ShowPendingMessage();
    return 1;
}

int C_GameWorld::GetOutfit(int slot) const
{
    const C_Character* c = Member(slot);
    return c ? c->outfit : 0;
}

void C_GameWorld::ChangeOutfit(int item, int slot, int quiet)
{
    // Resolved here and not just in Member, because the board call at the end needs the real slot
    // number instead of -1.
    slot = ResolveSlot(slot);
    C_Character* c = Member(slot);
    if (!c) return;
    // The new outfit leaves the bag before the previous one goes back, so the swap can reuse the
    // place it frees.
    if (item != 0) c->RemoveItem(*this, item);
    const int previous = c->outfit;
    c->outfit = item;
    if (previous != 0) c->AddItem(*this, previous);
    if (const C_Item* def = FindItem(item)) std::copy(def->bonuses, def->bonuses + 6, c->outfitBonus);
    // HP is cut to the maximum as it stands after the change of outfit; it is never raised here.
    if (c->stats[6] > c->GetMaxHp()) c->stats[6] = c->GetMaxHp();
    // The board counts clothes from 0 by the last two digits: outfit 3111 gives 10, and no outfit
    // (0) gives -1.
    if (!quiet && p_BoardLink) p_BoardLink->SetPlayerClothes(slot, item % 100 - 1);
}

bool C_GameWorld::IsOutfit(int id) const
{
    const C_Item* item = FindItem(id);
    return item && item->page == C_Item::kOutfitPage;
}

bool C_GameWorld::CanWearOutfit(int kind, int outfit) const
{
    if (outfit == 0) return true;
    if (!IsOutfit(outfit)) return false;
    // A kind other than 0 or 1 fits neither range and can wear no outfit.
    return outfit <= kLastKindOneOutfit ? kind == 1 : kind == 0;
}

// ---- flags and variables ----

bool C_GameWorld::TestFlag(int n) const
{
    // Flags 0-8000 belong to the current member, 8001-65535 to the world, and the 32 after those
    // are bits of the lock word. Eight flags share a byte, lowest bit first. World flags are
    // indexed by their full number without subtracting 8001, so flag 8001 is bit 1 of byte 1000
    // and globalFlags must reach byte 8191.
    if (n < 0) return false;
    if (n < kGlobalFlagFrom) {
        const C_Character* c = Member(-1);
        return c && (c->flags[n / 8] >> (n % 8) & 1) != 0;
    }
    if (n <= kLastFlag) return (globalFlags[n / 8] >> (n % 8) & 1) != 0;
    if (n < kLockFlagFrom + 32) return (scriptLock >> (n - kLockFlagFrom) & 1u) != 0;
    return false;
}

void C_GameWorld::SetFlagBit(int n)
{
    if (n < 0) return;
    if (n < kGlobalFlagFrom) {
        if (C_Character* c = Member(-1))
            c->flags[n / 8] = static_cast<uint8_t>(c->flags[n / 8] | 1 << (n % 8));
    } else if (n <= kLastFlag) {
        globalFlags[n / 8] = static_cast<uint8_t>(globalFlags[n / 8] | 1 << (n % 8));
    } else if (n < kLockFlagFrom + 32) {
        scriptLock |= 1u << (n - kLockFlagFrom);
    }
}

void C_GameWorld::ClearFlagBit(int n)
{
    if (n < 0) return;
    if (n < kGlobalFlagFrom) {
        if (C_Character* c = Member(-1))
            c->flags[n / 8] = static_cast<uint8_t>(c->flags[n / 8] & ~(1 << (n % 8)));
    } else if (n <= kLastFlag) {
        globalFlags[n / 8] = static_cast<uint8_t>(globalFlags[n / 8] & ~(1 << (n % 8)));
    } else if (n < kLockFlagFrom + 32) {
        scriptLock &= ~(1u << (n - kLockFlagFrom));
    }
}

void C_GameWorld::WriteFlag(int n, int on)
{
    if (on)
        SetFlagBit(n);
    else
        ClearFlagBit(n);
}

void C_GameWorld::SetFlagForAll(int n, int on)
{
    // Member flags are written through the current slot, so each member is made current in turn.
    // Afterwards slot 0 is current, whichever was before. A world flag just gets the same bit
    // written repeatedly.
    for (int s = 0; s < GetPartySize(); ++s) {
        currentSlot = s;
        WriteFlag(n, on);
    }
    currentSlot = 0;
}

int C_GameWorld::SetFlag(int n, int on, int wake)
{
    if (on) {
        // The bit is set before the special action runs, so that action already sees the flag
        // raised.
        SetFlagBit(n);
        plat::Trace("flag", std::to_string(n));
        RunSpecialFlag(n);
    } else {
        ClearFlagBit(n);
    }
    // The script with the flag's own number is queued whether the flag was set or cleared. If it
    // is already queued, the call ends here without touching the scenario's mode.
    C_Drama* drama = FindDrama(n);
    if (drama && std::find(runQueue.begin(), runQueue.end(), drama) != runQueue.end()) return 1;
    if (drama) {
        drama->Reset();
        runQueue.push_back(drama);
    }
    if (wake && p_ScenarioLink) p_ScenarioLink->SetMode(1, 0);
    return 1;
}

void C_GameWorld::QueueDrama(int id)
{
    C_Drama* drama = FindDrama(id);
    if (!drama || std::find(runQueue.begin(), runQueue.end(), drama) != runQueue.end()) return;
    // Reset is reached only by a script not yet queued, so one that is waiting or half run is not
    // started over.
    drama->Reset();
    runQueue.push_back(drama);
}

int C_GameWorld::GetVariable(int n) const
{
    // Variables 0-53 are the current member's and 54-63 the world's: variable 60 is
    // globalVariables[6].
    if (n >= 0 && n < kMemberVariables) {
        const C_Character* c = Member(-1);
        return c ? c->variables[n] : 0;
    }
    if (n >= kMemberVariables && n < kVariables) return globalVariables[n - kMemberVariables];
    return 0;
}

void C_GameWorld::SetVariable(int n, int value)
{
    if (n >= 0 && n < kMemberVariables) {
        if (C_Character* c = Member(-1)) c->variables[n] = value;
    } else if (n >= kMemberVariables && n < kVariables) {
        globalVariables[n - kMemberVariables] = value;
    }
}

// ---- scripts ----

int C_GameWorld::RunDramaQueue()
{
    // Returns 0 once the queue is empty and 1 while scripts remain for a later call. The record
    // limit counts from this call's start, as scriptRecordsRun itself keeps growing.
    const uint64_t recordsBefore = scriptRecordsRun;
    for (int ended = 0; !runQueue.empty(); ++ended) {
        // Scripts that keep queueing each other would never empty the queue: the rest waits for
        // the next frame.
        if (ended == kScriptsPerFrame || scriptRecordsRun - recordsBefore >= kRecordsPerFrame) return 1;
        C_Drama* front = runQueue.front();
        // A result of 1 keeps the script at the front, where the next call continues it. It stays
        // queued while it runs, so raising its own flag cannot queue it twice.
        if (front->Run(*this) == 1) return 1;
        // The script may have queued others behind it; it is still the front.
        if (!runQueue.empty() && runQueue.front() == front) runQueue.pop_front();
    }
    return 0;
}

int C_GameWorld::GetRunningDramaId() const
{
    return runQueue.empty() ? 0 : static_cast<int>(runQueue.front()->id);
}

void C_GameWorld::AddDrama(std::unique_ptr<C_Drama> drama)
{
    // The raw pointer is taken before the move empties `drama`. It stays valid when the vector
    // grows, because only the owning pointers move, not the scripts.
    dramaIndex.Add(drama->id, drama.get());
    dramas.push_back(std::move(drama));
}

void C_GameWorld::AddItem(std::unique_ptr<C_Item> item)
{
    // With a duplicate id the first item keeps the index entry; the later one is owned by the list
    // but not found by id.
    itemIndex.try_emplace(item->id, item.get());
    items.push_back(std::move(item));
}

void C_GameWorld::AddCharacter(std::unique_ptr<C_Character> character)
{
    characterIndex.try_emplace(character->id, character.get());
    characters.push_back(std::move(character));
}

void C_GameWorld::ShowPendingMessage()
{
    if (p_BoardLink) p_BoardLink->ShowPendingMessage();
}

void C_GameWorld::ReleaseWorld()
{
    // The queue and the indexes hold plain pointers into the owning lists, so each is emptied
    // before its owner. Party, flags and variables are left as they are.
    runQueue.clear();
    dramaIndex.Clear();
    dramas.clear();
    itemIndex.clear();
    items.clear();
    characterIndex.clear();
    characters.clear();
    DeleteMapEvents();
}

// ---- messages ----

void FormatString(std::string& out, const char* format, std::initializer_list<C_FormatValue> values)
{
    static constexpr size_t kLimit = 4096;
    out.clear();
    if (!format) return;
    auto next = values.begin();
    // The size is tested before each step, so one long text value can still overshoot the limit;
    // the resize at the end cuts that off.
    for (const char* p = format; *p && out.size() < kLimit; ++p) {
        // A percent sign that ends the text has no field letter and is copied as it is.
        if (*p != '%' || p[1] == 0) {
            out += *p;
            continue;
        }
        const char field = p[1];
        if (field == '%') {
            out += '%';
            ++p;
        } else if ((field == 'd' || field == 's') && next != values.end() && next->isText == (field == 's')) {
            out += next->isText ? std::string(next->text) : std::to_string(next->number);
            ++next;
            ++p;
        } else {
            // Only the percent sign is written and the value is not used up; the next pass copies
            // the letter. "%d of %s" with the single value "tea" becomes "%d of tea".
            out += '%';
        }
    }
    if (out.size() > kLimit) out.resize(kLimit);
}

void ShowPendingMessage()
{
    if (C_GameWorld* world = C_GameWorld::GetInstance()) world->ShowPendingMessage();
}
