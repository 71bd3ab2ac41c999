#pragma once
// The script pack ("Flags.dat"): a 16-byte magic, the entries back to back, a table of u32 end
// offsets (counted from byte 16) and an i16 count in the last two bytes. Read whole, once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_CmbLnkPack
{
public:
    // Reads the file whole and parses its index. 0 when the file cannot be read or its index does
    // not fit the file (Reason() says why); 1 otherwise, also for a wrong magic (then no entries).
    int32_t Load(const std::string& fileName);
    // Entry I inside the loaded file; the buffer start (or null) and size 0 for I out of range.
    const uint8_t* GetEntryData(int32_t i) const;
    int32_t GetEntrySize(int32_t i) const;
    // The loaded file's bytes, one NUL after them, for readers that keep entries where they lie
    // instead of copying them: they stay valid for as long as one holder keeps them, Free or not.
    std::shared_ptr<const uint8_t[]> SharedData() const { return data; }
    void Free();

    int32_t Count() const { return count; }
    uint32_t Size() const { return size; }
    // Why the last Load refused the file or found no entries; empty when it read a good pack.
    const std::string& Reason() const { return reason; }
    // Whether the last Load found no file of that name.
    bool Missing() const { return missing; }

private:
    uint32_t size = 0;
    std::shared_ptr<uint8_t[]> data;
    std::vector<uint32_t> ends;
    int32_t count = 0;
    std::string reason;
    bool missing = false;
};
