#pragma once
// The layout of one compiled script entry, read in one place for the game and the tools:
//   u32 id | i16 record count N | i16 string count S | N × (i32 command, a1, a2, a3) |
//   S NUL-terminated strings back to back.
// Header only, so that the assembler's decoder reads entries exactly as the game does.
#include "packages/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

struct C_DramaEntryHead
{
    uint32_t id = 0;
    int16_t recordCount = 0; // as stored (may be negative or larger than the entry holds)
    int16_t stringCount = 0;
};

inline constexpr size_t kDramaHeadSize = 8;
inline constexpr size_t kDramaRecordSize = 16;

// Walks an entry: `onRecord` (command, a1, a2, a3) for each record that lies within the entry,
// `onString` (bytes, length) for each string up to the stored count, the last one cut at the end
// of the entry when its NUL is missing. Returns an empty text for a well-formed entry, else why it
// is damaged; what fits is handed on either way.
template <class OnRecord, class OnString>
std::string ReadDramaEntry(const uint8_t* data, size_t size, C_DramaEntryHead& head, OnRecord onRecord,
                           OnString onString)
{
    head = C_DramaEntryHead();
    if (!data || size < kDramaHeadSize) return "entry shorter than its 8-byte head";
    head.id = GetU32(data);
    head.recordCount = static_cast<int16_t>(GetU16(data + 4));
    head.stringCount = static_cast<int16_t>(GetU16(data + 6));
    std::string damage;
    if (head.recordCount < 0 || head.stringCount < 0) damage = "negative record or string count";
    const size_t fit = (size - kDramaHeadSize) / kDramaRecordSize;
    size_t records = head.recordCount < 0 ? 0 : static_cast<size_t>(head.recordCount);
    if (records > fit) {
        if (damage.empty()) damage = std::to_string(head.recordCount) + " records do not fit the entry";
        records = fit;
    }
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* r = data + kDramaHeadSize + kDramaRecordSize * i;
        onRecord(static_cast<int32_t>(GetU32(r)), static_cast<int32_t>(GetU32(r + 4)),
                 static_cast<int32_t>(GetU32(r + 8)), static_cast<int32_t>(GetU32(r + 12)));
    }
    size_t at = kDramaHeadSize + kDramaRecordSize * records;
    for (int i = 0; i < head.stringCount; ++i) {
        if (at >= size) {
            if (damage.empty()) damage = "string " + std::to_string(i) + " runs past the entry";
            break;
        }
        const void* nul = std::memchr(data + at, 0, size - at);
        const size_t end = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
        onString(reinterpret_cast<const char*>(data + at), end - at);
        if (!nul && damage.empty()) damage = "string " + std::to_string(i) + " runs past the entry";
        at = end + 1;
    }
    return damage;
}
