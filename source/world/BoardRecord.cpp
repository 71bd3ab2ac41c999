/*
 * Judges whether a saved word list can be the board of a given party, answering with the first
 * fault found as text. The checks run from the head to the players, and later ones lean on earlier
 * ones: the size is proved before words are indexed, and the player count before the loop uses it.
 * The record is only read.
 */
#include "world/BoardRecord.h"

#include "world/WorldLinks.h"

namespace {

bool OnBoard(int32_t row, int32_t column)
{
    return row >= 0 && row < kBoardRecordRows && column >= 0 && column < kBoardRecordColumns;
}

} // namespace

std::string CheckBoardRecord(const std::vector<int32_t>& record, int partySize, int currentSlot,
                             const C_MapLink* map)
{
    if (record.size() < 6) return "board record shorter than its head";
    const int32_t n = record[1];
    if (n < 1 || n > kBoardRecordMaxPlayers)
        return "board player count " + std::to_string(n) + " out of range";
    if (n != partySize)
        return "board of " + std::to_string(n) + " players for a party of " + std::to_string(partySize);
    // Two players need 5 * 2 + 6 = 16 words, and the loop's last read is then index 15. The
    // earlier limit on n keeps this product small.
    if (record[0] != 5 * n + 6 || record.size() != static_cast<size_t>(5 * n + 6))
        return "board word count does not match its players";
    if (record[2] < 0 || record[2] >= n) return "board's current player out of range";
    if (record[2] != currentSlot)
        return "board's current player " + std::to_string(record[2]) + " is not the current slot " +
               std::to_string(currentSlot);
    if (!OnBoard(record[3], record[4])) return "board destination off the board";
    static const char* const kCounters[3] = {"no-item turns", "rest turns", "fixed-roll turns"};
    for (int32_t p = 0; p < n; ++p) {
        const size_t at = static_cast<size_t>(6 + 5 * p);
        const std::string player = "player " + std::to_string(p);
        // Must precede the walkability test, which flattens the cell to row * 60 + column: row 2,
        // column 5 becomes 125.
        if (!OnBoard(record[at], record[at + 1])) return player + "'s cell off the board";
        if (map && !map->IsCellWalkable(record[at] * kBoardRecordColumns + record[at + 1]))
            return player + "'s cell (" + std::to_string(record[at]) + ", " + std::to_string(record[at + 1]) +
                   ") not walkable";
        for (size_t k = 0; k < 3; ++k)
            if (record[at + 2 + k] < 0)
                return player + "'s " + kCounters[k] + " negative (" + std::to_string(record[at + 2 + k]) +
                       ")";
    }
    return {};
}
