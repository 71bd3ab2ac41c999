#pragma once
// Readers of the three map files of "data/MapInfo/": the sprite key list (SpriteElementIndex.bin),
// the 7200 cells (MapInfo.bin) and the event cells (EventsData.bin). All three are read with the
// file streams: integers 4 bytes little-endian, strings a 4-byte count (the NUL included) and the
// bytes. A missing file reads as empty; a file that ends early reads as zeros where it is short,
// and a list stops at the end of the file whatever its count says. What is damaged or skipped is
// noted in `notes`, one line each, prefixed with the file's name.
#include "board/BoardGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

class CustomIStream;

namespace board {

struct MapCellRecord
{
    int32_t walkable = 0; // 1 walkable, any other value not
    int32_t type = 0;
    int32_t value = 0;
    int32_t keys[5] = {}; // key numbers of layers 0-4 (the number of layer 3 is not used)
};

struct MapEventRecord
{
    int32_t cell = 0;
    std::string code;
};

using Notes = std::vector<std::string>;

inline constexpr const char* kSpriteKeyFile = "SpriteElementIndex.bin";
inline constexpr const char* kMapInfoFile = "MapInfo.bin";
inline constexpr const char* kEventsFile = "EventsData.bin";

// A count, then that many strings.
std::vector<std::string> ReadSpriteKeys(CustomIStream& in, Notes& notes);
// `out` becomes kCells records in cell-index order.
void ReadMapCells(CustomIStream& in, std::vector<MapCellRecord>& out, Notes& notes);
// A count, then (cell, code) records; records whose cell is not a cell of the map are left out.
std::vector<MapEventRecord> ReadMapEvents(CustomIStream& in, Notes& notes);

// The same from a file; a file that cannot be opened reads as empty (no note). The cell file's
// reader answers false when it could not open the file.
std::vector<std::string> ReadSpriteKeyFile(const std::string& path, Notes& notes);
bool ReadMapCellFile(const std::string& path, std::vector<MapCellRecord>& out, Notes& notes);
std::vector<MapEventRecord> ReadMapEventFile(const std::string& path, Notes& notes);

// The event number of a code: its first four characters as a decimal number (atoi rules).
int EventCodeNumber(const std::string& code);

} // namespace board
