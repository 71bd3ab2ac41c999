/*
 * Lays out the town on a staggered grid: water around a diamond of grass and trees, crossed by a
 * lattice of diagonal roads with places, stalls and street events. BuildTownMap works in passes
 * whose order matters: roads, ground and cell types, places, the reset cell, stalls, street
 * events, and last the road pictures, which follow from the final types. The passes share the road
 * marks, the cells and the marks of cells that already have an event.
 */
#include "sampleworld/SampleTownMap.h"

#include "sampleworld/SampleTown.h"

#include <cstdlib>
#include <deque>

namespace sampletown {

namespace {

constexpr int kRows = 120;
constexpr int kColumns = 60;
constexpr int kCells = kRows * kColumns;

// Diagonal coordinates: u grows by one a step down-right, v a step down-left.
int U(int r, int c)
{
    // Adding the odd row's 1 makes the sum even, so the halving is exact. Row 46, column 31 gives
    // u = 54 and v = -8; u + v is always the row.
    return (r + 2 * c + (r & 1)) / 2;
}
int V(int r, int c)
{
    return (r - 2 * c - (r & 1)) / 2;
}
int Mod(int a, int m)
{
    // The % operator keeps the sign of a, and v is often negative: -28 % 8 is -4, which this turns
    // into 4.
    return ((a % m) + m) % m;
}

// The town: a square in (u, v), which is the diamond in the middle of the map.
bool InTown(int r, int c)
{
    const int u = U(r, c);
    const int v = V(r, c);
    return u >= 30 && u <= 90 && v >= -30 && v <= 30;
}

// Roads run along u = 32, 40, ... 88 and v = -28, -20, ... 28. The bounds lie two steps inside the
// town's, which leaves a strip of ground between the outer roads and the water.
bool InLattice(int r, int c)
{
    const int u = U(r, c);
    const int v = V(r, c);
    if (u < 32 || u > 88 || v < -28 || v > 28) return false;
    return Mod(u, 8) == 0 || Mod(v, 8) == 4;
}

// The four diagonal neighbours inside the grid.
int Neighbours(int cell, int out[4])
{
    // Odd rows are shifted half a cell to the right, so their right-hand neighbours are in column
    // c + 1, while an even row's left-hand ones are in c - 1. At the grid's edge fewer than four
    // are written to out.
    const int r = cell / kColumns;
    const int c = cell % kColumns;
    const bool odd = (r & 1) != 0;
    const int candidates[4][2] = {{r + 1, odd ? c + 1 : c},
                                  {r + 1, odd ? c : c - 1},
                                  {r - 1, odd ? c + 1 : c},
                                  {r - 1, odd ? c : c - 1}};
    int n = 0;
    for (const auto& rc : candidates)
        if (rc[0] >= 0 && rc[0] < kRows && rc[1] >= 0 && rc[1] < kColumns)
            out[n++] = rc[0] * kColumns + rc[1];
    return n;
}

// Marks the shortest way (inside the town) from `cell` to the nearest road as road.
void ConnectToRoads(std::vector<uint8_t>& road, int cell)
{
    // A breadth-first search: from holds the cell each one was reached from, -1 for the start and
    // -2 for cells not reached yet.
    std::vector<int> from(kCells, -2);
    std::deque<int> open{cell};
    from[static_cast<size_t>(cell)] = -1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        // The start does not count as a road found, even when it is one. Walking back through from
        // marks the whole way, start included: the city hall at (46, 31) is joined through (47,
        // 31) to the road at (48, 32). If no road can be reached, nothing is marked.
        if (road[static_cast<size_t>(at)] && at != cell) {
            for (int k = at; k != -1; k = from[static_cast<size_t>(k)]) road[static_cast<size_t>(k)] = 1;
            return;
        }
        int next[4];
        const int n = Neighbours(at, next);
        for (int i = 0; i < n; ++i) {
            const int k = next[i];
            if (from[static_cast<size_t>(k)] != -2 || !InTown(k / kColumns, k % kColumns)) continue;
            from[static_cast<size_t>(k)] = at;
            open.push_back(k);
        }
    }
}

} // namespace

int DistrictOf(int row, int column)
{
    const int u = U(row, column);
    // The town is cut into three bands by u, and each band in two by the sign of v: u = 54 and v =
    // -8 give district 2. The result indexes kDistricts, so it has to stay within 0 to 5.
    return (u < 50 ? 0 : u < 70 ? 2 : 4) + (V(row, column) < 0 ? 0 : 1);
}

std::string BuildingKey(size_t place)
{
    return std::string("MAP_BLD_") + kPlaces[place].code + ".txt";
}

// These cell types are a numbering apart from SpotKind: a card spot is kind 5 but type 3, and a
// date menu is kind 0 but type 5.
int PlaceCellType(size_t place)
{
    switch (kPlaces[place].kind) {
    case kDateMenu:
        return 5;
    case kCardSpot:
        return 3;
    default:
        // The shopping street is the one shop of the town.
        return place == kShoppingStreet ? 4 : 2;
    }
}

TownMap BuildTownMap()
{
    TownMap map;
    // Cells refer to these names by position, so their order must agree with the constants used
    // below. Ten names come first, which puts the building of place i at 10 + i.
    map.keys = {"",
                "MAP_GRASS.txt",
                "MAP_ROAD.txt",
                "MAP_WATER.txt",
                "MAP_ROAD_1.txt",
                "MAP_ROAD_2.txt",
                "MAP_ROAD_3.txt",
                "MAP_ROAD_4.txt",
                "MAP_ROAD_5.txt",
                "MAP_TREE.txt"};
    for (size_t i = 0; i < kPlaceCount; ++i) map.keys.push_back(BuildingKey(i));

    std::vector<uint8_t> road(kCells, 0);
    for (int k = 0; k < kCells; ++k) road[static_cast<size_t>(k)] = InLattice(k / kColumns, k % kColumns);
    // Each way joined becomes road for the next search, so the order of the places can change the
    // network.
    for (size_t i = 0; i < kPlaceCount; ++i)
        ConnectToRoads(road, kPlaces[i].row * kColumns + kPlaces[i].column);
    ConnectToRoads(road, kStartRow * kColumns + kStartColumn);
    ConnectToRoads(road, kResetRow * kColumns + kResetColumn);

    map.cells.resize(kCells);
    for (int k = 0; k < kCells; ++k) {
        const int r = k / kColumns;
        const int c = k % kColumns;
        qvtools::MapCell& cell = map.cells[static_cast<size_t>(k)];
        if (!InTown(r, c)) {
            cell.keys[0] = kWater;
            continue;
        }
        if (!road[static_cast<size_t>(k)]) {
            cell.keys[0] = kGrass;
            // A fixed pattern in place of random trees, so every build gives the same map: u = 33,
            // v = 0 makes 231, a multiple of 11.
            if (Mod(U(r, c) * 7 + V(r, c) * 13, 11) == 0) cell.keys[2] = kTree;
            continue;
        }
        cell.walkable = 1;
        cell.keys[0] = kRoad;
        const int along = U(r, c) + V(r, c);
        // One row in seven gets type 0, where no event is put; other even rows get 1 and odd rows
        // 3. Row 45 gives 0, row 46 gives 1 and row 47 gives 3.
        cell.type = Mod(along, 7) == 3 ? 0 : (Mod(along, 2) == 0 ? 1 : 3);
    }
    for (size_t i = 0; i < kPlaceCount; ++i) {
        const int k = kPlaces[i].row * kColumns + kPlaces[i].column;
        qvtools::MapCell& cell = map.cells[static_cast<size_t>(k)];
        // Replaces the type the road pass gave. The cell is walkable only because ConnectToRoads
        // made it road before.
        cell.type = PlaceCellType(i);
        cell.keys[2] = kBuildingFirst + static_cast<int>(i);
        map.events.push_back({k, kPlaces[i].code});
    }
    // The start cell is a place as well; the reset cell is an ordinary stop.
    qvtools::MapCell& reset = map.cells[static_cast<size_t>(kResetRow * kColumns + kResetColumn)];
    // Done before the street pass, which skips type 0 and would leave this cell without an event.
    if (reset.type == 0) reset.type = 1;
    std::vector<uint8_t> taken(kCells, 0);
    for (const qvtools::MapEvent& e : map.events) taken[static_cast<size_t>(e.cell)] = 1;
    // The stalls: the crossings that are free stops at least 16 steps (in u + v) from the start.
    const int startU = U(kStartRow, kStartColumn), startV = V(kStartRow, kStartColumn);
    for (int k = 0; k < kCells; ++k) {
        const int r = k / kColumns, c = k % kColumns;
        const int u = U(r, c), v = V(r, c);
        qvtools::MapCell& cell = map.cells[static_cast<size_t>(k)];
        if (!InLattice(r, c) || Mod(u, 8) != 0 || Mod(v, 8) != 4 || cell.type == 0 ||
            taken[static_cast<size_t>(k)] || std::abs(u - startU) + std::abs(v - startV) < 16)
            continue;
        cell.type = 4;
        taken[static_cast<size_t>(k)] = 1;
        // Moving one crossing along either road changes the sum by one, so neighbouring stalls
        // differ in kind. At u = 40, v = -28 it is 5 - 4 = 1, code "2".
        map.events.push_back({k, kStallCodes[Mod(u / 8 + (v - 4) / 8, 3)]});
    }
    // Every other stop of the roads: its district's street.
    for (int k = 0; k < kCells; ++k) {
        const qvtools::MapCell& cell = map.cells[static_cast<size_t>(k)];
        // Cells with a place or a stall are already taken, so none of them gets a street event as
        // well.
        if (!cell.walkable || cell.type == 0 || taken[static_cast<size_t>(k)]) continue;
        map.events.push_back({k, kDistricts[DistrictOf(k / kColumns, k % kColumns)].code});
    }
    // Types 1 to 5 select the five numbered road pictures in turn; road cells of type 0 keep the
    // plain one.
    for (qvtools::MapCell& cell : map.cells)
        if (cell.walkable && cell.type > 0) cell.keys[0] = kStopRoadFirst + cell.type - 1;
    return map;
}

} // namespace sampletown
