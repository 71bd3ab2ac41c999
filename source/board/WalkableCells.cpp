#include "board/WalkableCells.h"

#include "board/BoardWorld.h"
#include "board/MapFiles.h"

void C_WalkableCells::Read() const
{
    read = true;
    // The damaged parts of the file are the board's to report when it reads the map.
    board::Notes notes;
    std::vector<board::MapCellRecord> records;
    if (!board::ReadMapCellFile(folder + "/" + C_BoardWorld::kMapFolder + board::kMapInfoFile, records,
                                notes))
        return;
    walkable.reserve(records.size());
    // As the board takes a cell: 1 is walkable, any other value not.
    for (const board::MapCellRecord& r : records) walkable.push_back(r.walkable == 1 ? 1 : 0);
}

bool C_WalkableCells::IsCellWalkable(int cell) const
{
    if (!read) Read();
    return cell >= 0 && static_cast<size_t>(cell) < walkable.size() &&
           walkable[static_cast<size_t>(cell)] != 0;
}
