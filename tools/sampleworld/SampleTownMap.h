#pragma once
// The sample world's town map, as data: the sprite key list, the 7200 cells and the event cells.
// The town is the diamond in the middle of the map: a lattice of diagonal roads eight cells apart,
// with a short side road to every place of SampleTown.h (and to the board's start and reset
// cells), grass between the roads and water around the town. Road cells are stops of types 1 and 3
// with free passages (type 0) between them; places are stops of type 2, the shopping street type 4,
// the card spots type 3 and the date-menu spots type 5; the stalls at the crossings away from the
// start are type 4. A stop's road tile shows its type. Every stop is an event cell: a place, a
// stall, or a street of its district (SampleTown.h).
#include "board/MapWriters.h"

#include <string>
#include <vector>

namespace sampletown {

// Key numbers of the key list.
enum Key
{
    kNoKey = 0,
    kGrass = 1,
    kRoad = 2,
    kWater = 3,
    kStopRoadFirst = 4, // the road of a stop of type 1-5, its marker painted in: kStopRoadFirst + type - 1
    kTree = 9,
    kBuildingFirst = 10, // the building of place i of kPlaces: kBuildingFirst + i
};

struct TownMap
{
    std::vector<std::string> keys;
    std::vector<qvtools::MapCell> cells;
    std::vector<qvtools::MapEvent> events;
};

TownMap BuildTownMap();

// The template key of place i's building.
std::string BuildingKey(size_t place);
// The type of stop a place's cell is.
int PlaceCellType(size_t place);

// The board's cells a new game and a knocked-out player use.
inline constexpr int kStartRow = 62;
inline constexpr int kStartColumn = 27;
inline constexpr int kResetRow = 60;
inline constexpr int kResetColumn = 40;

} // namespace sampletown
