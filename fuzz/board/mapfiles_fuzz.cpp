// The board's map file readers on one input: the key list, the cells and the event list. Every
// event kept must name a cell of the map.
#include "MemoryFile.h"

#include "board/MapFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFile file(data, size);
    if (!file.ok()) return 0;
    board::Notes notes;
    board::ReadSpriteKeyFile(file.Path(), notes);
    if (board::ReadMapCellFile(file.Path(), notes).size() != size_t(board::kCells)) __builtin_trap();
    for (const board::MapEventRecord& e : board::ReadMapEventFile(file.Path(), notes))
        if (!board::IsCellIndex(e.cell)) __builtin_trap();
    return 0;
}
