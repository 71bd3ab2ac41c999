#pragma once
// Little-endian loads and stores of the packed formats, independent of the host's byte order, and
// the one bounds-checked reader of such values over bytes held in memory: no count or text can
// lead a read past the data.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

inline uint32_t GetU32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

class C_ByteReader
{
public:
    C_ByteReader(const uint8_t* data, size_t size) : p_Data(data), size(size) {}

    bool IsEnd() const { return position >= size; }
    size_t Remaining() const { return size - position; }
    size_t Tell() const { return position; }

    // False (and nothing consumed) when fewer bytes remain than the value takes.
    bool ReadU32(uint32_t& out)
    {
        if (Remaining() < 4) return false;
        out = GetU32(p_Data + position);
        position += 4;
        return true;
    }
    bool ReadI32(int32_t& out)
    {
        uint32_t u = 0;
        if (!ReadU32(u)) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    bool ReadBytes(void* out, size_t n)
    {
        if (Remaining() < n) return false;
        if (n) std::memcpy(out, p_Data + position, n);
        position += n;
        return true;
    }

    // Moves past N bytes; false (and nothing consumed) when fewer remain.
    bool Skip(size_t n)
    {
        if (Remaining() < n) return false;
        position += n;
        return true;
    }

    // Reads a NUL-terminated text (the NUL consumed, not kept). Returns false when the data ended
    // before the NUL; the bytes up to the end are still given.
    bool ReadText(std::string& out)
    {
        std::string_view text;
        const bool ended = ReadText(text);
        out.assign(text);
        return ended;
    }
    // The same, the text left where it lies in the data.
    bool ReadText(std::string_view& out)
    {
        const void* found = IsEnd() ? nullptr : std::memchr(p_Data + position, 0, Remaining());
        const size_t end = found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - p_Data) : size;
        out = std::string_view(reinterpret_cast<const char*>(p_Data + position), end - position);
        position = found ? end + 1 : size;
        return found != nullptr;
    }

private:
    const uint8_t* p_Data;
    size_t size;
    size_t position = 0;
};
