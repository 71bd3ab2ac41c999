// The world's rules with side effects: arriving at a map event, appointments and dates, the day
// counter, the new-game reset, mini-game results and the knock-out rule.
#include "engine/Random.h"
#include "engine/Saturate.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "world/GameWorld.h"

#include <algorithm>
#include <cstdio>

namespace {

// The flag and script that the card roulette, the character pick and the make-room dialog run
// after them, and the one a reached destination runs.
constexpr int kAfterPopupFlag = 867;
constexpr int kDestinationFlag = 861;

// The date partner's character: partner number + 1 from an appointment, by the member's kind.
int PartnerCharacter(int partnerPlusOne, int kind)
{
    // Number 3 gives character 1003 for kind 0 and 1009 otherwise, the same numbering that script
    // command 6027 tests affections by.
    return SaturatingAdd(kind == 0 ? 1000 : 1006, partnerPlusOne);
}

} // namespace

void C_GameWorld::SetDay(int d)
{
    day = d;
    plat::Trace("day", std::to_string(day));
}

// Puts the current member on the event's square, then acts by the kind of spot: a card spot, the
// date menu or a place. At a place the destination comes first, then an appointment, and last an
// event from the place's own lists.
void C_GameWorld::EnterMapEvent(int c)
{
    const auto found =
        std::find_if(mapEvents.begin(), mapEvents.end(), [c](const auto& e) { return e->cell == c; });
    // On a square without an event nothing changes, not even the member's row and column.
    if (found == mapEvents.end()) return;
    C_MapEvent* event = found->get();
    const int slot = ResolveSlot(-1);
    C_Character* member = Member(-1);
    if (slot < 0 || !member) return;
    party[static_cast<size_t>(slot)].row = event->row;
    party[static_cast<size_t>(slot)].column = event->column;
    const bool human = GetMemberController(-1) == 0;

    if (event->spotKind == C_MapEvent::kCardSpot) {
        if (human) {
            if (p_ScenarioLink) p_ScenarioLink->SetMode(4, 0);
            SetFlagBit(kAfterPopupFlag);
            QueueDrama(kAfterPopupFlag);
            return;
        }
        const int item = event->cards[plat::Rand() % C_MapEvent::kCards];
        // A full card page keeps nothing, so the computer is told of no gain.
        if (member->AddItem(*this, item) < 0) return;
        // Added to the text already waiting in composedMessage, while the full date menu below
        // replaces it.
        composedMessage += GetMessage(58);
        composedMessage += GetItemName(item);
        return;
    }

    if (event->spotKind == C_MapEvent::kDateMenu) {
        if (!human) return;
        bool freePlace = false;
        // An appointment of 0 marks a free place. One is enough to open the menu; otherwise the
        // human only gets a message.
        for (int p = 0; p < kPlaces; ++p) freePlace = freePlace || member->GetAppointment(p) == 0;
        if (freePlace) {
            if (p_ScenarioLink) p_ScenarioLink->SetMode(7, 0);
        } else {
            composedMessage = GetMessage(102);
            ShowPendingMessage();
        }
        return;
    }

    // A place.
    if (event->computerSkip == 1 && !human) return;
    // Music 0 leaves the current piece playing, and a computer's arrival never changes it.
    if (human && event->music != 0) {
        char name[32];
        // Pads the number to four digits, so 12 gives "0012.mp3". The buffer has room for any int.
        std::snprintf(name, sizeof name, "%04d.mp3", event->music);
        musicName = name;
        if (p_AudioLink) {
            p_AudioLink->StopAllMusic();
            p_AudioLink->LoadMusic(musicName, true);
            p_AudioLink->PlayMusic(musicName);
        }
    }
    const C_Cell target = GetSpotCell(destination);
    if (event->row == target.row && event->column == target.column) {
        // Scripts read the destination counted from 1: destination 4 is stored as 5.
        SetVariable(63, destination + 1);
        SetFlagBit(kDestinationFlag);
        C_Drama* drama = FindDrama(kDestinationFlag);
        // A script already waiting is not queued a second time, and the mode stays as it is. The
        // variable and the flag bit have been set by then.
        if (drama && std::find(runQueue.begin(), runQueue.end(), drama) != runQueue.end()) return;
        QueueDrama(kDestinationFlag);
        if (p_ScenarioLink) p_ScenarioLink->SetMode(1, 0);
        return;
    }
    // A negative result means a computer has already played its date, so no event follows.
    // Otherwise the result, 0 or the human's partner number, chooses what PickEvent draws from.
    const int r = KeepAppointment(event);
    if (r < 0) return;
    const int e = event->PickEvent(r);
    if (e == 0) return;
    SetFlag(e, 1, 1);
}

// Returns 0 when the event is no place or the member has no appointment there, the partner number
// plus one for a human, and -1 once a computer's date is over. A kept appointment is removed for
// both kinds of player.
int C_GameWorld::KeepAppointment(C_MapEvent* event)
{
    C_Character* member = Member(-1);
    if (!event || !member) return 0;
    int place = -1;
    for (int p = 0; p < kPlaces && place < 0; ++p) {
        const C_Cell cell = GetPlaceCell(p);
        if (cell.row == event->row && cell.column == event->column) place = p;
    }
    if (place < 0) return 0;
    const int k = member->GetAppointment(place);
    if (k == 0) return 0;
    // Partner -1 frees the place, since appointments read back as the partner plus one. Doing it
    // before the date means the same appointment cannot be kept twice.
    member->SetAppointment(-1, place);
    if (GetMemberController(-1) == 0) return k;

    // A computer plays the date at once: maybe a gift, then the affection grows.
    const C_Character* partner = FindCharacter(PartnerCharacter(k, member->kind));
    int gift = 0;
    // The number of filled slots on page 1. Drawing below it finds a gift only if the page has no
    // gaps, which is why the later items move up when one is given.
    const int gifts = C_Character::kPageSlots - member->GetFreeSlots(1);
    if (gifts > 0) {
        int32_t* page = member->inventory[1];
        const int slot = plat::Rand() % gifts;
        if (page[slot] != 0) {
            // The gift leaves its slot; the later ones move up.
            std::copy(page + slot + 1, page + C_Character::kPageSlots, page + slot);
            // The copy leaves the last item in its old slot as well, so that slot has to be
            // cleared.
            page[C_Character::kPageSlots - 1] = 0;
            gift = plat::Rand() % 2 + 1;
        }
    }
    // Without a gift the change is 0 to 3; a gift adds 1 or 2, so it can reach 5.
    const int change = gift + plat::Rand() % 4;
    if (k >= 1 && k <= 6) {
        int32_t& affection = member->affections[k - 1];
        // Kept within 1 to 100: 98 with a change of 5 ends at 100, and 0 rises to at least 1. The
        // message below gives the change as drawn.
        affection = std::clamp(SaturatingAdd(affection, change), 1, 100);
    }
    const std::string name = member->fullName;
    composedMessage = name + GetMessage(105) + (partner ? partner->fullName : "") + GetMessage(106);
    if (gift != 0) composedMessage += "~l;" + name + GetMessage(154);
    composedMessage += "~l;~1;" + GetMessage(9) + GetMessage(16) + std::to_string(change);
    ShowPendingMessage();
    return -1;
}

// Stores the appointment for any player but shows the message only to a human. The partner counts
// from 0 here, and each place has its own closing text: place 2 uses message 83.
void C_GameWorld::MakeAppointment(int partner, int place)
{
    C_Character* member = Member(-1);
    if (!member) return;
    member->SetAppointment(partner, place);
    if (GetMemberController(-1) != 0) return;
    composedMessage += member->fullName;
    composedMessage += GetMessage(78);
    composedMessage += GetPartnerName(partner, -1);
    composedMessage += GetMessage(79);
    composedMessage += GetMessage(static_cast<uint32_t>(81 + place));
    ShowPendingMessage();
}

void C_GameWorld::OpenCharacterPick(int a, int b, int c)
{
    // ApplyMiniGameResult reads this to choose its flags: 1656 leads to 1666, 1667 or 1670,
    // anything else to 1668, 1669 or 1671.
    pendingEvent = 1658;
    pickSlots[0] = a;
    pickSlots[1] = b;
    pickSlots[2] = c;
    if (p_ScenarioLink) p_ScenarioLink->SetMode(6, 0);
    SetFlagBit(kAfterPopupFlag);
    QueueDrama(kAfterPopupFlag);
}

// Raises the event of the day that is ending and only then moves the counter, so an event booked
// for day 5 starts on the step from 5 to 6. Only the first entry for a day is used.
void C_GameWorld::AdvanceDay()
{
    const auto entry =
        std::find_if(schedule.begin(), schedule.end(), [this](const auto& e) { return e.first == day; });
    if (entry != schedule.end()) {
        // The entry stays: only script command 7004 removes scheduled events.
        const int event = entry->second;
        SetFlag(event, 1, 0);
        // A scheduled event of 0 does not change the mode.
        if (event != 0 && p_ScenarioLink) p_ScenarioLink->SetMode(1, 0);
    }
    SetDay(SaturatingAdd(day, 1));
}

void C_GameWorld::ResetForNewGame()
{
    cardPhase = -1;
    currentSlot = 0;
    destination = 0;
    composedMessage.clear();
    pendingEvent = 0;
    duelOpponent = 0;
    playSeconds = 0;
    startTick = plat::TickCount();
    boardRecord.clear();
    // Item 1026 is listed twice because each member gets two of it.
    static constexpr int kStartItems[] = {2011, 2008, 2023, 1001, 1002, 1003, 1004,
                                          1005, 1006, 1008, 1009, 1026, 1026};
    for (int s = 0; s < GetPartySize(); ++s) {
        C_Character* c = Member(s);
        if (!c) continue;
        // The items join whatever the member already holds, as the inventory is not emptied here.
        for (int item : kStartItems) c->AddItem(*this, item);
        c->stats[8] = 0;
        c->stats[9] = 0;
        std::fill(std::begin(c->scoresA), std::end(c->scoresA), 0);
        std::fill(std::begin(c->scoresB), std::end(c->scoresB), 0);
        // HP is filled before the outfit's bonus raises the maximum.
        c->stats[6] = c->GetMaxHp();
        c->stats[7] = 5000;
        ChangeOutfit(c->kind == 1 ? 3110 : 3210, s, 1);
    }
    // Comes after the loop, so script 4 is queued with every member already set up.
    SetFlagBit(4);
    QueueDrama(4);
}

void C_GameWorld::ApplyMiniGameResult(int game)
{
    // Indexed by game number minus one. The pairs match the mini-game table behind the special
    // flags, so a human's result raises the same flag as a computer's simulated one.
    static constexpr int kResultFlags[6] = {1664, 1665, 1663, 1661, 1662, 0};
    if (game >= 1 && game <= 5) {
        SetFlag(kResultFlags[game - 1], 1, 0);
        if (game == 1)
            if (C_Character* c = Member(-1)) c->stats[7] = SaturatingAdd(c->stats[7], GetVariable(20));
        return;
    }
    if (game != 6) return;

    const int r = GetVariable(20);
    const bool human = GetMemberController(-1) == 0;
    // No opponent when none was picked (-2) or the slot is no player's.
    C_Character* opponent =
        (duelOpponent >= 0 && duelOpponent < GetPartySize()) ? Member(duelOpponent) : nullptr;
    // Read before any flag is raised, because raising one can itself change pendingEvent.
    const bool first = pendingEvent == 1656;
    // Result 1 for a human and 2 for a computer both mean that the opponent pays: 1000 from
    // stats[7] and 30 percent of max HP, rounded down. With a max HP of 255 that is 76.
    if ((human && r == 1) || (!human && r == 2)) {
        if (!human) composedMessage = GetMessage(69);
        SetFlag(first ? 1666 : 1668, 1, 0);
        if (opponent) {
            opponent->stats[7] = SaturatingSub(opponent->stats[7], 1000);
            const int loss = static_cast<int>(opponent->GetMaxHp() * 0.3);
            opponent->stats[6] = std::max(0, SaturatingSub(opponent->stats[6], loss));
            // Has to follow the HP loss, since it acts only on HP of 0 or less.
            CheckKnockOut(opponent);
        }
    } else if ((human && r == 2) || (!human && r == 1)) {
        if (!human) composedMessage = GetMessage(70);
        SetFlag(first ? 1667 : 1669, 1, 0);
        // In the opposite case the opponent gains 1000 and its HP stays as it is.
        if (opponent) opponent->stats[7] = SaturatingAdd(opponent->stats[7], 1000);
    } else if (r == 0) {
        if (!human) composedMessage = GetMessage(71);
        SetFlag(first ? 1670 : 1671, 1, 0);
    }
    pendingEvent = 0;
}

// Looks for the party slot that holds this character and stops at the first match; a character
// outside the party is left alone. The message is added even without a board, and HP is not
// refilled here.
void C_GameWorld::CheckKnockOut(C_Character* character)
{
    if (!character || character->stats[6] > 0) return;
    for (int i = 0; i < GetPartySize(); ++i) {
        if (party[static_cast<size_t>(i)].character != character->id) continue;
        if (p_BoardLink) {
            p_BoardLink->SetPlayerRestTurns(i, 2);
            p_BoardLink->ResetPlayerPosition(i);
        }
        composedMessage += GetMessage(124);
        return;
    }
}
