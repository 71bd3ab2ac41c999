#pragma once
// The record database fuzz target's input, shared with its seed writer: a flags byte, the sizes of
// the ".hst" and ".dat" files (u32 each, cut to kMaxHst and kMaxDat), then runs of their bytes as
// if the two files lay end to end: u32 offset, u16 length, the bytes. What no run covers is zero;
// a database is mostly zeros (its pages are sparse), so a whole database makes a small input and a
// mutation changes its real bytes. Flags: bit 0 also opens it writable and stores a file.

#include <cstdint>
#include <cstring>
#include <string>

namespace dbinput {

constexpr uint32_t kMaxHst = 1u << 18;
constexpr uint32_t kMaxDat = 1u << 18;

inline void PutLe(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}

// The input that makes these two files. Zeros between runs shorter than 8 bytes stay in the run.
inline std::string Encode(uint8_t flags, const std::string& hst, const std::string& dat)
{
    std::string out(1, static_cast<char>(flags));
    PutLe(out, static_cast<uint32_t>(hst.size()), 4);
    PutLe(out, static_cast<uint32_t>(dat.size()), 4);
    const std::string all = hst + dat;
    for (size_t at = 0; at < all.size();) {
        if (all[at] == 0) {
            ++at;
            continue;
        }
        size_t end = at;
        for (size_t zeros = 0; end < all.size() && end - at < 0xFFFF && zeros < 8; ++end)
            zeros = all[end] == 0 ? zeros + 1 : 0;
        while (end > at && all[end - 1] == 0) --end;
        PutLe(out, static_cast<uint32_t>(at), 4);
        PutLe(out, static_cast<uint32_t>(end - at), 2);
        out.append(all, at, end - at);
        at = end;
    }
    return out;
}

// The two files of an input; false when it is shorter than its head.
inline bool Decode(const uint8_t* data, size_t size, uint8_t& flags, std::string& hst, std::string& dat)
{
    if (size < 9) return false;
    uint32_t hstSize, datSize;
    std::memcpy(&hstSize, data + 1, 4);
    std::memcpy(&datSize, data + 5, 4);
    flags = data[0];
    hst.assign(hstSize % (kMaxHst + 1), '\0');
    dat.assign(datSize % (kMaxDat + 1), '\0');
    for (size_t at = 9; at + 6 <= size;) {
        uint32_t offset = 0;
        uint16_t length = 0;
        std::memcpy(&offset, data + at, 4);
        std::memcpy(&length, data + at + 4, 2);
        at += 6;
        for (size_t i = 0; i < length && at < size; ++i, ++at) {
            const size_t o = size_t{offset} + i;
            if (o < hst.size())
                hst[o] = static_cast<char>(data[at]);
            else if (o - hst.size() < dat.size())
                dat[o - hst.size()] = static_cast<char>(data[at]);
        }
    }
    return true;
}

} // namespace dbinput
