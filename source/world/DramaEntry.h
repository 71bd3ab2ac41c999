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

// Reads the head of an entry of `size` bytes; false when the entry is shorter than its head.
inline bool ReadDramaHead(const uint8_t* data, size_t size, C_DramaEntryHead& head)
{
    head = C_DramaEntryHead();
    if (!data || size < kDramaHeadSize) return false;
    head.id = GetU32(data);
    head.recordCount = static_cast<int16_t>(GetU16(data + 4));
    head.stringCount = static_cast<int16_t>(GetU16(data + 6));
    return true;
}

// The records of an entry of `size` bytes with that head that lie within the entry.
inline size_t DramaRecordsInEntry(const C_DramaEntryHead& head, size_t size)
{
    if (size < kDramaHeadSize || head.recordCount < 0) return 0;
    const size_t fit = (size - kDramaHeadSize) / kDramaRecordSize;
    const auto stored = static_cast<size_t>(head.recordCount);
    return stored < fit ? stored : fit;
}

// Why an entry is damaged, or an empty text for a well-formed one: a head it is too short for,
// negative counts, records that do not fit, or a string that runs past its end (the first of
// these). Its strings are not walked one by one: the entry is sound when the bytes after its
// records hold a NUL for each, and otherwise the first string left without one is the damaged one.
inline std::string DramaEntryDamage(const uint8_t* data, size_t size)
{
    C_DramaEntryHead head;
    if (!ReadDramaHead(data, size, head)) return "entry shorter than its 8-byte head";
    if (head.recordCount < 0 || head.stringCount < 0) return "negative record or string count";
    const size_t records = DramaRecordsInEntry(head, size);
    if (records < static_cast<size_t>(head.recordCount))
        return std::to_string(head.recordCount) + " records do not fit the entry";
    // Counted in runs of 255 bytes with a one-byte counter, which the compiler does 16 or 32 bytes
    // at a time.
    size_t nuls = 0;
    for (size_t at = kDramaHeadSize + kDramaRecordSize * records; at < size;) {
        const size_t run = size - at < 255 ? size - at : 255;
        uint8_t inRun = 0;
        for (size_t i = 0; i < run; ++i) inRun = static_cast<uint8_t>(inRun + (data[at + i] == 0));
        nuls += inRun;
        at += run;
    }
    if (nuls < static_cast<size_t>(head.stringCount))
        return "string " + std::to_string(nuls) + " runs past the entry";
    return {};
}

// Walks an entry: `onRecord` (command, a1, a2, a3) for each record that lies within the entry,
// `onString` (bytes, length) for each string up to the stored count, the last one cut at the end
// of the entry when its NUL is missing. Returns DramaEntryDamage; what fits is handed on either way.
template <class OnRecord, class OnString>
std::string ReadDramaEntry(const uint8_t* data, size_t size, C_DramaEntryHead& head, OnRecord onRecord,
                           OnString onString)
{
    std::string damage = DramaEntryDamage(data, size);
    if (!ReadDramaHead(data, size, head)) return damage;
    const size_t records = DramaRecordsInEntry(head, size);
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* r = data + kDramaHeadSize + kDramaRecordSize * i;
        onRecord(static_cast<int32_t>(GetU32(r)), static_cast<int32_t>(GetU32(r + 4)),
                 static_cast<int32_t>(GetU32(r + 8)), static_cast<int32_t>(GetU32(r + 12)));
    }
    size_t at = kDramaHeadSize + kDramaRecordSize * records;
    for (int i = 0; i < head.stringCount && at < size; ++i) {
        const void* nul = std::memchr(data + at, 0, size - at);
        const size_t end = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
        onString(reinterpret_cast<const char*>(data + at), end - at);
        at = end + 1;
    }
    return damage;
}
