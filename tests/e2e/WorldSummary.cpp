/*
 * Turns the state of a game world into text, so that two runs can be compared line by line. The
 * party's slots are described in order, their cells gathered once beforehand from a single source
 * that is named in the output. Counts of raised flags and a hash close the text; the hash also
 * reacts when different flags are raised but the counts agree.
 */
#include "WorldSummary.h"

#include "world/GameWorld.h"

#include "platform/Encoding.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

struct Fnv
{
    uint64_t hash = 0xCBF29CE484222325ull;
    void Add(const uint8_t* bytes, size_t size)
    {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    }
    // Feeds eight bytes, lowest first, whatever the machine's byte order: 258 goes in as 2, 1 and
    // six zeros.
    void Add(int64_t value)
    {
        for (int i = 0; i < 8; ++i) hash = (hash ^ uint8_t(uint64_t(value) >> (8 * i))) * 0x100000001B3ull;
    }
};

// Counts bits, not non-zero bytes: 0x05 and 0x80 give 3.
int RaisedBits(const uint8_t* bytes, size_t size)
{
    int n = 0;
    for (size_t i = 0; i < size; ++i) n += std::popcount(bytes[i]);
    return n;
}

// The cells of the party's slots and where they come from. The board's save record holds, after six
// words, five words a player starting with its row and column.
std::vector<std::pair<int, int>> Cells(C_GameWorld& world, std::string& source)
{
    const int n = world.GetPartySize();
    std::vector<int32_t> record;
    if (world.p_BoardLink) {
        record = world.p_BoardLink->BuildSaveRecord();
        source = "board";
    } else if (!world.boardRecord.empty()) {
        record = world.boardRecord;
        source = "save";
    }
    std::vector<std::pair<int, int>> cells;
    // The size is tested before record[1], the player count, is read. Two players need 6 + 5 * 2 =
    // 16 words, player 1's cell being words 11 and 12. An unfit board record leads straight to the
    // party's cells, not to the save's.
    if (record.size() >= 6 && record[1] >= n && record.size() >= 6 + 5 * size_t(record[1])) {
        for (int i = 0; i < n; ++i) cells.emplace_back(record[6 + 5 * i], record[7 + 5 * i]);
        return cells;
    }
    source = "party";
    for (const C_PartySlot& slot : world.party) cells.emplace_back(slot.row, slot.column);
    return cells;
}

} // namespace

uint64_t FlagDigest(const C_GameWorld& world)
{
    Fnv fnv;
    fnv.Add(world.globalFlags, sizeof world.globalFlags);
    fnv.Add(world.scriptLock);
    for (const auto& character : world.characters) {
        // The id goes in ahead of the flags, so the same flags on another character change the
        // digest.
        fnv.Add(character->id);
        fnv.Add(character->flags, sizeof character->flags);
    }
    return fnv.hash;
}

std::string DescribeWorld(C_GameWorld& world)
{
    std::ostringstream out;
    out << "day " << world.day << "\n";
    out << "current slot " << world.currentSlot << "\n";
    std::string source;
    const std::vector<std::pair<int, int>> cells = Cells(world, source);
    for (int slot = 0; slot < world.GetPartySize(); ++slot) {
        const C_PartySlot& party = world.party[slot];
        out << "slot " << slot << " character " << party.character << " controller " << party.controller;
        const C_Character* c = world.GetPartyMember(slot);
        if (!c) {
            out << " (no such character)\n";
            continue;
        }
        // strnlen stops at the array's end, so a name that fills it needs no terminating zero.
        out << " name "
            << plat::Cp950ToUtf8(std::string(c->fullName, strnlen(c->fullName, sizeof c->fullName))) << "\n";
        out << "  money " << world.GetMoney(slot) << "\n  stats";
        for (int32_t stat : c->stats) out << ' ' << stat;
        out << "\n  affections";
        for (int32_t affection : c->affections) out << ' ' << affection;
        out << "\n  outfit " << c->outfit << "\n  items";
        for (int page = 0; page < C_Character::kPages; ++page) {
            out << " [";
            bool first = true;
            // Zeros are skipped: a page of 0, 5, 0, 7 prints as [5 7].
            for (int32_t item : c->inventory[page])
                if (item != 0) out << (first ? "" : " ") << item, first = false;
            out << "]";
        }
        out << "\n  cell " << cells[slot].first << ' ' << cells[slot].second << " (" << source << ")\n";
        out << "  flags raised " << RaisedBits(c->flags, sizeof c->flags) << "\n";
    }
    // Sixteen hex digits, leading zeros kept, and the terminating zero.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(FlagDigest(world)));
    out << "global flags raised " << RaisedBits(world.globalFlags, sizeof world.globalFlags) << "\n";
    out << "flags digest " << digest << "\n";
    return out.str();
}
