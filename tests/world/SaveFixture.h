#pragma once
// Save-file helpers for the tests: a world with something in every saved field, the board record
// of its players, a walk over a file's chunks, and a snapshot of everything a load may change.
#include "WorldDoubles.h"

#include "platform/Clock.h"
#include "world/GameWorld.h"
#include "world/SaveBytes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The least a world needs for its saves: player characters 2001-2004 in a party of four (slot i
// controlled by i) and map events at cells 2777 and 3747.
inline void FillSaveParty(C_GameWorld& world)
{
    FillTestWorld(world);
    for (int i = 0; i < world.GetPartySize(); ++i) world.party[static_cast<size_t>(i)].controller = i;
    for (int cell : {46 * 60 + 17, 62 * 60 + 27}) {
        auto event = std::make_unique<C_MapEvent>();
        event->cell = cell;
        world.AddMapEvent(std::move(event));
    }
}

// A town map on which every cell is walkable but those of `blocked`.
struct FakeMap : C_MapLink
{
    bool IsCellWalkable(int cell) const override
    {
        return cell >= 0 && cell < 120 * 60 &&
               std::find(blocked.begin(), blocked.end(), cell) == blocked.end();
    }
    std::vector<int> blocked;
};

// A valid board record of n players (5n + 6 words).
inline std::vector<int32_t> BoardRecord(int n)
{
    std::vector<int32_t> r = {5 * n + 6, n, n > 1 ? 1 : 0, 46, 31, 12};
    for (int p = 0; p < n; ++p) r.insert(r.end(), {60 + p, 40, p, 0, 1});
    return r;
}

// Fills the party's characters (2001-2004) and the game-wide fields. Slot 1 (character 2002,
// "ABCDEFGH", kind 1) is current; the others are of kind 0; each wears an outfit of its kind (3110
// kind 1's, 3210 kind 0's) but slot 2; the day is 53 and the destination 9.
inline void FillSaveWorld(C_GameWorld& world)
{
    const int32_t outfits[4] = {3210, 3110, 0, 3210};
    for (int id : {3110, 3210})
        if (!world.FindItem(id)) AddTestItem(world, id, C_Item::kOutfitPage, 0);
    for (int s = 0; s < world.GetPartySize(); ++s) {
        C_Character& c = *world.GetPartyMember(s);
        c.outfit = outfits[s];
        c.stats[7] = 1000 * (s + 1);
        c.looks[s] = s + 1;
        c.variables[s] = -s;
        c.inventory[0][0] = 1001 + s;
        c.reserved[12] = s;
    }
    C_Character& c = *world.FindCharacter(2002);
    c.SetNameParts("ABCD", "EFGH");
    std::snprintf(c.thirdName, sizeof c.thirdName, "third");
    c.kind = 1;
    c.stats[9] = 77;
    c.scoresB[2] = 12;
    c.affections[5] = 42;
    c.inventory[1][0] = 2011;
    c.appointments[4] = 3;
    c.flags[77] = 0xFF;
    c.birthday = 1224;
    world.globalFlags[8000 / 8 + 3] = 0x5A;
    world.globalVariables[9] = 10;
    world.currentSlot = 1;
    world.day = 53;
    world.destination = 9;
    world.cardPhase = 1;
    world.playSeconds = 3600;
    world.startTick = plat::TickCount();
}

struct C_SaveChunk
{
    uint32_t tag = 0;
    size_t head = 0;    // offset of the tag
    size_t payload = 0; // offset of the payload
    uint32_t size = 0;
};

inline uint32_t GetU32At(const std::string& b, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b.at(at + static_cast<size_t>(i)));
    return v;
}

inline void PutU32At(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<char>(v >> (8 * i));
}

// The chunks of a well-formed save, after its 8-byte head.
inline std::vector<C_SaveChunk> SaveChunks(const std::string& b)
{
    std::vector<C_SaveChunk> chunks;
    for (size_t at = 8; at + 8 <= b.size();) {
        C_SaveChunk c{GetU32At(b, at), at, at + 8, GetU32At(b, at + 4)};
        chunks.push_back(c);
        at = c.payload + c.size;
    }
    return chunks;
}

// Everything of the world that a load may change, as bytes.
inline std::string WorldSnapshot(const C_GameWorld& w)
{
    std::string s;
    for (const auto& c : w.characters) AppendBytes(s, c.get(), sizeof(C_Character));
    for (const C_PartySlot& p : w.party) AppendBytes(s, &p, sizeof p);
    AppendBytes(s, w.globalFlags, sizeof w.globalFlags);
    AppendI32s(s, w.globalVariables, 10);
    for (int32_t v : {w.currentSlot, w.day, w.destination, w.cardPhase, w.duelOpponent}) AppendI32(s, v);
    AppendU32(s, w.playSeconds);
    AppendU32(s, w.startTick);
    for (const auto& e : w.mapEvents) AppendI32(s, e->state);
    AppendU32(s, static_cast<uint32_t>(w.boardRecord.size()));
    AppendI32s(s, w.boardRecord.data(), w.boardRecord.size());
    return s;
}
