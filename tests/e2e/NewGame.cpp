#include "NewGame.h"

#include "platform/Random.h"
#include "world/GameWorld.h"

#include <cstring>

namespace {

// The computer page's four opponents: kind, birthday, type, first face part, base stats.
struct Opponent
{
    int kind;
    int birthday;
    int type;
    int face;
    int stats[6];
};
constexpr Opponent kOpponents[4] = {
    {1, 730, 2, 2, {15, 7, 5, 6, 7, 12}},
    {1, 615, 1, 8, {7, 7, 6, 7, 14, 12}},
    {0, 1225, 3, 7, {6, 5, 5, 18, 7, 12}},
    {0, 916, 0, 0, {6, 5, 9, 8, 6, 19}},
};

template <size_t N> void CopyText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

void SetUpHuman(C_Character& c, int slot)
{
    const std::string name = std::to_string(slot + 1) + "P";
    CopyText(c.thirdName, name);
    c.SetNameParts(name.c_str(), name.c_str());
    c.SetGender(1);
    c.type = 0;
    c.SetBirthday(1, 1, 1);
    // The profile page's random face, in its order of draws.
    c.looks[0] = plat::Rand() % 10;
    c.looks[1] = plat::Rand() % 5;
    c.looks[2] = plat::Rand() & 7;
    c.looks[3] = plat::Rand() % 5;
    c.looks[4] = plat::Rand() % 7;
}

void SetUpComputer(C_GameWorld& world, C_Character& c, int candidate)
{
    const Opponent& o = kOpponents[candidate];
    CopyText(c.fullName, world.GetMessage(static_cast<uint32_t>(22 + candidate)));
    CopyText(c.thirdName, world.GetMessage(static_cast<uint32_t>(36 + candidate)));
    CopyText(c.familyName, world.GetMessage(static_cast<uint32_t>(142 + 2 * candidate)));
    CopyText(c.givenName, world.GetMessage(static_cast<uint32_t>(143 + 2 * candidate)));
    c.SetGender(o.kind);
    c.birthday = o.birthday;
    c.type = o.type;
    c.looks[0] = o.face;
    for (int i = 0; i < 6; ++i) c.stats[i] = o.stats[i];
    c.SetBirthday(o.birthday / 100, o.birthday % 100, 0);
}

} // namespace

bool ParseNewGameSpec(const std::string& text, NewGameSpec& out, std::string& why)
{
    out = {};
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

void StartNewGame(C_GameWorld& world, const NewGameSpec& spec)
{
    world.party.clear();
    int computers = 0;
    for (size_t i = 0; i < spec.computer.size(); ++i) {
        const int id = 2001 + static_cast<int>(i);
        C_PartySlot slot;
        slot.character = id;
        slot.colour = static_cast<int32_t>(i);
        if (C_Character* c = world.FindCharacter(id)) {
            c->Reset();
            if (spec.computer[i])
                SetUpComputer(world, *c, computers);
            else
                SetUpHuman(*c, static_cast<int>(i));
        }
        slot.controller = spec.computer[i] ? ++computers : 0;
        world.party.push_back(slot);
    }
    world.currentSlot = 0;
    static constexpr int kFirstDay[3] = {1, 53, 105};
    world.SetDay(kFirstDay[spec.year - 1]);
    world.ResetForNewGame();
}
