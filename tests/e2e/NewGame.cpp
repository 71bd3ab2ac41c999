/*
 * Parses a short player description and builds a new game from it. The parser turns the letters
 * into one flag a slot and the optional year into a number; the start then fills the party, gives
 * each slot's character its profile and sets the day. The start relies on the limits the parser
 * has checked.
 */
#include "NewGame.h"

#include "Ui/MenuHost.h"
#include "engine/Random.h"
#include "menus/StateOfStartUp.h"
#include "stage/MenuKit.h"
#include "world/GameWorld.h"
#include "world/RecordText.h"

namespace {

void SetUpHuman(C_Character& c, int slot)
{
    const std::string name = std::to_string(slot + 1) + "P";
    CopyTextField(c.thirdName, sizeof c.thirdName, name);
    c.SetNameParts(name.c_str(), name.c_str());
    c.SetGender(1);
    c.type = 0;
    c.SetBirthday(1, 1, 1);
    // The profile page's random face, in its order of draws.
    c.looks[0] = plat::Rand() % 10;
    // Each human takes five random draws, so changing their number or order changes the faces a
    // given seed produces.
    c.looks[1] = plat::Rand() % 5;
    c.looks[2] = plat::Rand() & 7;
    c.looks[3] = plat::Rand() % 5;
    c.looks[4] = plat::Rand() % 7;
}

} // namespace

bool ParseNewGamePlayers(const std::string& text, NewGamePlayers& out, std::string& why)
{
    out = {};
    // Without a colon the slots are the whole text and the year keeps its default of 1.
    const size_t colon = text.find(':');
    const std::string slots = text.substr(0, colon);
    if (slots.size() < 2 || slots.size() > 4) {
        why = "a new game has 2 to 4 slots: " + text;
        return false;
    }
    for (char c : slots) {
        if (c != 'h' && c != 'c') {
            why = "a slot is h (human) or c (computer): " + text;
            return false;
        }
        out.computer.push_back(c == 'c');
    }
    if (colon != std::string::npos) {
        const std::string year = text.substr(colon + 1);
        if (year.size() != 1 || year[0] < '1' || year[0] > '3') {
            why = "the year of play is 1, 2 or 3: " + text;
            return false;
        }
        out.year = year[0] - '0';
    }
    return true;
}

void StartNewGame(C_GameWorld& world, const NewGamePlayers& players)
{
    world.party.clear();
    for (size_t i = 0; i < players.computer.size(); ++i) {
        C_PartySlot slot;
        slot.character = 2001 + static_cast<int>(i);
        slot.colour = static_cast<int32_t>(i);
        world.party.push_back(slot);
    }
    // Counts computers, not slots: "hchc" gives slot 1 candidate 0 and slot 3 candidate 1. A slot
    // whose character is not found uses up no candidate.
    int computers = 0;
    for (size_t i = 0; i < players.computer.size(); ++i) {
        C_Character* c = world.FindCharacter(world.party[i].character);
        if (!c) continue;
        c->Reset();
        // A computer is the computer page's next opponent, which also gives the slot its profile.
        if (players.computer[i])
            C_StateOfStartUp::WriteCandidate(computers++, static_cast<int>(i));
        else
            SetUpHuman(*c, static_cast<int>(i));
    }
    world.currentSlot = 0;
    // Indexed by the year less one, so year 2 starts on day 53.
    static constexpr int kFirstDay[3] = {1, 53, 105};
    world.SetDay(kFirstDay[players.year - 1]);
    world.ResetForNewGame();
    // The title, skipped here, loads the menu sounds for the whole run.
    for (const char* sound : menu::kSounds) C_MenuHost::Get().LoadSound(sound);
}
