// The file of the lines the player has read: the input is the whole file. Bytes taken as sound are
// written back exactly as they were read, and what they say was read stays so once more is read.
#include "world/ReadLines.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    C_ReadLines lines;
    if (!lines.Parse(data, size).empty()) return 0;
    const std::vector<uint8_t> bytes = lines.Bytes();
    if (bytes.size() != size || (size && std::memcmp(bytes.data(), data, size) != 0)) __builtin_trap();
    // The first script kept, if any: its first line read, then a line of a new script.
    if (size >= 18) {
        uint32_t id = 0;
        std::memcpy(&id, data + 12, 4);
        const int records = data[16] | data[17] << 8;
        const bool before = lines.WasRead(id, 0, records);
        if (lines.See(id, 0, records) != before) __builtin_trap();
        if (records > 0 && !lines.WasRead(id, 0, records)) __builtin_trap();
    }
    // Merged with itself, or into nothing, it is itself.
    C_ReadLines merged;
    merged.Merge(lines);
    merged.Merge(lines);
    if (merged.Bytes() != lines.Bytes()) __builtin_trap();
    lines.See(7, 3, 5);
    C_ReadLines again;
    const std::vector<uint8_t> more = lines.Bytes();
    if (!again.Parse(more.data(), more.size()).empty()) __builtin_trap();
    return 0;
}
