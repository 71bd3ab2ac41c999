#pragma once
// Writers of the board's data files: the three map files of "data/MapInfo/" (the sprite key list,
// the 7200 cells, the event cells) and a computer profile "data/ai/AI_n.bin" (23 integers). Integers
// are 4 bytes little-endian; strings a 4-byte count with the NUL, then the bytes and the NUL.
#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct MapCell
{
    int32_t walkable = 0;
    int32_t type = 0;
    int32_t value = 0;
    int32_t keys[5] = {}; // key numbers of layers 0-4
};

struct MapEvent
{
    int32_t cell = 0;
    std::string code;
};

std::string EncodeSpriteKeys(const std::vector<std::string>& keys);
// Exactly the cells given, in order (a full map has 7200).
std::string EncodeMapCells(const std::vector<MapCell>& cells);
std::string EncodeMapEvents(const std::vector<MapEvent>& events);
std::string EncodeAiProfile(const std::vector<int32_t>& weights);

// Each writes its file (creating its folders); false when it cannot be written.
bool WriteSpriteKeys(const std::string& path, const std::vector<std::string>& keys);
bool WriteMapCells(const std::string& path, const std::vector<MapCell>& cells);
bool WriteMapEvents(const std::string& path, const std::vector<MapEvent>& events);
bool WriteAiProfile(const std::string& path, const std::vector<int32_t>& weights);

// The three map files into DIR/data/MapInfo/.
bool WriteMapFolder(const std::string& dir, const std::vector<std::string>& keys,
                    const std::vector<MapCell>& cells, const std::vector<MapEvent>& events);

} // namespace qvtools
