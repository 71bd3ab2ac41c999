#pragma once
// The lines of the scenes the player has read, for every play-through of this data: each line a
// script has shown on the stage, by the script's id and the index of its record. Fast-forward
// passes over them. Kept in the player's folder in a small file of its own, little-endian:
//   "QVRL" | u32 version (1) | u32 script count N |
//   N x (u32 script id | u16 record count R | (R + 7) / 8 bytes: bit i % 8 of byte i / 8 set when
//        record i was read)
// the scripts in ascending id, each once, R at most kMaxRecords, no bit set at or past R, nothing
// after the last script. A script whose record count in the data is no longer the one kept has
// been changed since: what was read of it is forgotten.
#include "packages/ReplaceFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class C_ReadLines
{
public:
    static constexpr const char* kFileName = kReadLinesFileName;
    static constexpr uint32_t kVersion = 1;
    // A script's records are counted in 16 signed bits.
    static constexpr int kMaxRecords = 32767;

    // Whether record `record` of script `id`, which has `records` records, was read before; from
    // now on it has been. A record outside the script is never read.
    bool See(uint32_t id, int record, int records);
    bool WasRead(uint32_t id, int record, int records) const;

    // Takes the file's bytes in place of what is kept. Damaged bytes leave nothing kept and are
    // answered with what is wrong; sound ones with an empty text.
    std::string Parse(const uint8_t* data, size_t size);
    std::vector<uint8_t> Bytes() const;
    // Adds what `other` holds as read (another game's file, read again before this one is
    // written): a script both hold with the same record count has the lines either read; one
    // whose count differs keeps this one's (the data as this game reads it).
    void Merge(const C_ReadLines& other);

    // Whether something was read since the bytes were last taken or written.
    bool IsChanged() const { return changed; }
    void SetWritten() { changed = false; }

private:
    struct Script
    {
        int records = 0;
        std::vector<uint8_t> bits;
    };
    std::map<uint32_t, Script> scripts;
    bool changed = false;
};
