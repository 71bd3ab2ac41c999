#pragma once
// The town map's geometry: 120 rows of 60 diamond cells in staggered rows, each cell's 100 x 50 box,
// the four diagonal neighbours and the point-to-cell rule. Map pixels: x to the right, y down.
#include "world/BoardRecord.h"

#include <cstdint>

namespace board {

inline constexpr int kRows = kBoardRecordRows;
inline constexpr int kColumns = kBoardRecordColumns;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kCellWidth = 100;
inline constexpr int kCellHeight = 50;
inline constexpr double kMapWidth = 6050;
inline constexpr double kMapHeight = 3025;
// What a neighbour beyond the map's edge is: no cell at all (not walkable, type 0).
inline constexpr int kOffMap = -1;

// Directions: 0 down-right, 1 down-left, 2 up-right, 3 up-left; the reverse of d is 3 - d.
enum Direction
{
    kDownRight = 0,
    kDownLeft = 1,
    kUpRight = 2,
    kUpLeft = 3,
};

struct MapPoint
{
    double x = 0;
    double y = 0;
};

inline bool IsOnGrid(int row, int column)
{
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

inline bool IsCellIndex(int cell)
{
    return cell >= 0 && cell < kCells;
}

inline int CellIndex(int row, int column)
{
    return row * kColumns + column;
}

// The top-left corner of the cell's box: x = 100 x column (+50 on odd rows), y = 25 x row.
inline MapPoint CellPosition(int row, int column)
{
    return {100.0 * column + (row % 2 != 0 ? 50.0 : 0.0), 25.0 * row};
}

// The cell in direction d of (row, column). A direction above 3 gives cell 0; a neighbour
// outside the grid is kOffMap, so that a column past either edge never reads as a cell of the
// next or the previous row.
inline int NeighbourCell(int row, int column, int direction)
{
    if (direction < 0 || direction > 3) return 0;
    const bool odd = row % 2 != 0;
    const int r = row + (direction <= kDownLeft ? 1 : -1);
    const bool right = direction == kDownRight || direction == kUpRight;
    const int c = right ? column + (odd ? 1 : 0) : column - (odd ? 0 : 1);
    return IsOnGrid(r, c) ? CellIndex(r, c) : kOffMap;
}

inline int NeighbourIndex(int cell, int direction)
{
    if (!IsCellIndex(cell)) return kOffMap;
    return NeighbourCell(cell / kColumns, cell % kColumns, direction);
}

// The direction (0-3) in which cell `to` neighbours cell `from`; -1 when it is no neighbour.
inline int DirectionTo(int from, int to)
{
    if (!IsCellIndex(to)) return -1;
    for (int d = kDownRight; d <= kUpLeft; ++d)
        if (NeighbourIndex(from, d) == to) return d;
    return -1;
}

// Whole part of a coordinate as an int (toward zero), kept inside a range where the arithmetic
// below cannot overflow.
inline int TruncateCoordinate(double v)
{
    if (!(v > -1.0e8)) return -100000000;
    if (v > 1.0e8) return 100000000;
    return static_cast<int>(v);
}

// The row and column under a map pixel, treating each row as a strip of rectangles: row = y / 25,
// column = (x, less 50 on odd rows) / 100, both divisions toward zero. Used for the first visible
// cell of the view; the result may lie outside the grid.
inline void PixelToCell(double x, double y, double& row, double& column)
{
    const int r = TruncateCoordinate(y) / 25;
    const int px = TruncateCoordinate(x);
    row = r;
    column = (r % 2 != 0 ? px - 50 : px) / 100;
}

} // namespace board
