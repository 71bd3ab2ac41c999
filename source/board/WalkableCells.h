#pragma once
// Which cells of the town map a pawn may stand on, as the map file of a data folder gives them,
// read once, on the first question (a save loaded or written), so that a start-up that never
// saves does not read the file the board reads when it runs. The game installs it as the world's
// map link, so that a save's pawns are judged on the map whether or not a board exists (the
// title's load has none).
#include "world/WorldLinks.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class C_WalkableCells : public C_MapLink
{
public:
    // The map file of the data folder `folder`; without it no cell is walkable, as on the board,
    // whose cells keep their defaults then.
    explicit C_WalkableCells(std::string folder) : folder(std::move(folder)) {}
    bool IsCellWalkable(int cell) const override;

private:
    void Read() const;

    std::string folder;
    mutable bool read = false;
    mutable std::vector<uint8_t> walkable;
};
