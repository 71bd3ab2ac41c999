#pragma once
// Grids for the route search, built in memory: every cell unwalkable until a test lays roads, and
// the random families the game's search is checked against (open blocks, road lattices, winding
// corridors), each with a mix of stop types and shop values.
#include "board/PathFinder.h"

#include <random>

namespace pathgrids {

inline board::PathGrid Empty()
{
    return board::PathGrid(board::kCells);
}

inline void Lay(board::PathGrid& g, int row, int column, int type, int value = 0)
{
    if (!board::IsOnGrid(row, column)) return;
    board::PathCell& c = g[static_cast<size_t>(board::CellIndex(row, column))];
    c.walkable = 1;
    c.type = type;
    c.value = value;
}

// n cells from (row, column) on in direction d, the first included; the last cell is returned.
inline int Road(board::PathGrid& g, int row, int column, int d, int n, int type)
{
    int cell = board::CellIndex(row, column);
    for (int i = 0; i < n; ++i) {
        Lay(g, cell / board::kColumns, cell % board::kColumns, type);
        if (i + 1 < n) {
            const int next = board::NeighbourIndex(cell, d);
            if (next == board::kOffMap) break;
            cell = next;
        }
    }
    return cell;
}

inline void RandomStop(std::mt19937& rng, board::PathCell& c)
{
    static constexpr int kTypes[] = {0, 1, 1, 2, 2, 3, 4, 5, 0, 1};
    static constexpr int kValues[] = {0, 1, 2, 14, 7};
    c.walkable = 1;
    c.type = kTypes[rng() % 10];
    c.value = c.type == 4 ? kValues[rng() % 5] : 0;
}

enum Family
{
    kBlock,
    kLattice,
    kCorridors,
    kFamilies
};

// `cells` bounds the walkable part roughly (a block of about that many cells, or the lattice or the
// corridors inside a box of that area).
inline board::PathGrid Random(std::mt19937& rng, Family family, int cells)
{
    board::PathGrid g = Empty();
    int rows = 4 + static_cast<int>(rng() % 40);
    if (rows > board::kRows) rows = board::kRows;
    int columns = cells / rows + 1;
    if (columns > board::kColumns) columns = board::kColumns;
    const int r0 = static_cast<int>(rng() % static_cast<unsigned>(board::kRows - rows + 1));
    const int c0 = static_cast<int>(rng() % static_cast<unsigned>(board::kColumns - columns + 1));
    const auto cellAt = [&](int r, int c) -> board::PathCell& {
        return g[static_cast<size_t>(board::CellIndex(r, c))];
    };
    switch (family) {
    case kBlock:
        for (int r = r0; r < r0 + rows; ++r)
            for (int c = c0; c < c0 + columns; ++c)
                if (rng() % 10 != 0) RandomStop(rng, cellAt(r, c));
        break;
    case kLattice:
        for (int r = r0; r < r0 + rows; ++r)
            for (int c = c0; c < c0 + columns; ++c)
                if (r % 4 == 0 || (c % 3 == 0 && rng() % 8 != 0)) RandomStop(rng, cellAt(r, c));
        break;
    default: {
        int r = r0 + rows / 2, c = c0 + columns / 2;
        for (int i = 0; i < cells; ++i) {
            if (board::IsOnGrid(r, c)) RandomStop(rng, cellAt(r, c));
            const int d = static_cast<int>(rng() % 4);
            const int run = 1 + static_cast<int>(rng() % 6);
            for (int k = 0; k < run; ++k) {
                const int next = board::NeighbourCell(r, c, d);
                if (next == board::kOffMap) break;
                r = next / board::kColumns;
                c = next % board::kColumns;
                RandomStop(rng, cellAt(r, c));
            }
        }
        break;
    }
    }
    return g;
}

// The whole 120 x 60 map walkable but for one cell in `holes`, every cell a random stop: the
// widest open lists a search meets.
inline board::PathGrid Full(std::mt19937& rng, unsigned holes)
{
    board::PathGrid g = Empty();
    for (board::PathCell& c : g)
        if (holes == 0 || rng() % holes != 0) RandomStop(rng, c);
    return g;
}

} // namespace pathgrids
