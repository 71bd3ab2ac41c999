#pragma once
// The board's part of a save (the 'Map_' chunk), 5n + 6 words for n players: the word count, n,
// the current player, the destination's row and column, the last roulette place, then for each
// player its row, column, no-item turns, rest turns and fixed-roll turns.
//
// One check decides whether such a record can stand for a party: the save's reader runs it with the
// file's other checks before the world changes, the writer before it writes, and the board before
// it rebuilds itself from a record. So a save the loader takes is one the board takes too.
#include <cstdint>
#include <string>
#include <vector>

class C_MapLink;

// The board's grid and its most players.
inline constexpr int kBoardRecordRows = 120;
inline constexpr int kBoardRecordColumns = 60;
inline constexpr int kBoardRecordMaxPlayers = 4;

// Why `record` cannot be the board of a party of `partySize` whose current slot is `currentSlot`:
// the board resumes its current player's turn, so the two must be the same player, and a pawn on a
// cell no one can walk would have no way to go, so every pawn must stand on a walkable cell of
// `map` (null: the cells are not judged). Empty when it can.
std::string CheckBoardRecord(const std::vector<int32_t>& record, int partySize, int currentSlot,
                             const C_MapLink* map);
