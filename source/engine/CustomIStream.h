#pragma once
// An abstract byte stream, and the readers of the length-prefixed formats over it: integers are
// 4 bytes little-endian, floats 4-byte IEEE little-endian, strings a u32 count (the terminating
// NUL included, at most 512) followed by that many bytes.

#include <cstdint>
#include <string>

class CustomIStream
{
public:
    virtual ~CustomIStream() = default;
    virtual int32_t Read(uint32_t size, void* buffer) = 0;
    virtual int32_t Write(uint32_t size, const void* buffer) = 0;
    virtual bool Seek(uint32_t position) = 0;
    virtual uint32_t Tell() = 0;
    // True once a read delivered fewer bytes than asked for (the stream ended early).
    virtual bool Truncated() const { return false; }

    // 0 (0.0, "") when nothing is delivered; undelivered bytes read as zeros.
    static int32_t ReadInt(CustomIStream& stream);
    static float ReadFloat(CustomIStream& stream);
    // The text up to the first NUL of the string's bytes. A count above the 512-byte buffer keeps
    // the first 511 bytes and skips the rest, so the stream stays in step.
    static std::string ReadString(CustomIStream& stream);
};
