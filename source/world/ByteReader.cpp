/*
 * Decodes values from a byte block, moving a shared position forward. Each read compares its need
 * with what remains before moving, so the position never passes the size and the unsigned
 * Remaining cannot wrap.
 */
#include "world/ByteReader.h"

#include <cstring>

bool C_ByteReader::ReadU32(uint32_t& out)
{
    if (Remaining() < 4) return false;
    const uint8_t* b = p_Data + position;
    // Built byte by byte, so host byte order and alignment don't matter: 34 12 00 00 (hex) gives
    // 0x1234.
    out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    position += 4;
    return true;
}

bool C_ByteReader::ReadI32(int32_t& out)
{
    uint32_t u = 0;
    if (!ReadU32(u)) return false;
    out = static_cast<int32_t>(u);
    return true;
}

bool C_ByteReader::ReadBytes(void* out, size_t n)
{
    if (Remaining() < n) return false;
    if (n) std::memcpy(out, p_Data + position, n);
    position += n;
    return true;
}

bool C_ByteReader::Skip(size_t n)
{
    if (Remaining() < n) return false;
    position += n;
    return true;
}

bool C_ByteReader::ReadText(std::string& out)
{
    out.clear();
    const void* found = IsEnd() ? nullptr : std::memchr(p_Data + position, 0, Remaining());
    const size_t end = found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - p_Data) : size;
    out.assign(reinterpret_cast<const char*>(p_Data + position), end - position);
    // Without a NUL the rest is consumed.
    position = found ? end + 1 : size;
    return found != nullptr;
}
