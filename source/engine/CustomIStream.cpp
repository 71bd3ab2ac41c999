/*
 * Decodes integers, floats and counted strings through a stream's virtual Read. ReadInt, ReadFloat
 * and ReadString each begin with ReadU32, so a string takes its count first and its bytes after.
 */
#include "engine/CustomIStream.h"

#include "packages/LittleEndian.h"

#include <cstring>

namespace {

constexpr uint32_t kStringBuffer = 512;

uint32_t ReadU32(CustomIStream& stream)
{
    uint8_t b[4] = {};
    stream.Read(4, b);
    return GetU32(b);
}

} // namespace

int32_t CustomIStream::ReadInt(CustomIStream& stream)
{
    return static_cast<int32_t>(ReadU32(stream));
}

float CustomIStream::ReadFloat(CustomIStream& stream)
{
    const uint32_t bits = ReadU32(stream);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string CustomIStream::ReadString(CustomIStream& stream)
{
    const uint32_t count = ReadU32(stream);
    char buffer[kStringBuffer] = {};
    const uint32_t kept = count < kStringBuffer ? count : kStringBuffer;
    stream.Read(kept, buffer);
    // Skip what does not fit, in steps, stopping as soon as the stream has ended.
    char skip[kStringBuffer];
    // A count of 1200 keeps 512 bytes and skips 688, as 512 and then 176.
    for (uint32_t left = count - kept; left > 0 && !stream.Truncated();) {
        const uint32_t step = left < kStringBuffer ? left : kStringBuffer;
        stream.Read(step, skip);
        left -= step;
    }
    // The limit of 511 also ends a text whose 512 kept bytes hold no NUL.
    return std::string(buffer, strnlen(buffer, kStringBuffer - 1));
}
