#pragma once
// A read-only CustomIStream over bytes held in memory, with StreamFile's rules: Read returns the
// size asked for, the bytes past the end read as zeros and Truncated() then says so.
#include "engine/CustomIStream.h"
#include "packages/LittleEndian.h"

#include <algorithm>
#include <cstring>

class C_MemoryStream : public CustomIStream
{
public:
    C_MemoryStream(const uint8_t* data, size_t size) : bytes(data, size) {}

    int32_t Read(uint32_t size, void* buffer) override
    {
        const size_t take = std::min<size_t>(size, bytes.Remaining());
        bytes.ReadBytes(buffer, take);
        if (take < size) {
            std::memset(static_cast<uint8_t*>(buffer) + take, 0, size - take);
            truncated = true;
        }
        return static_cast<int32_t>(size);
    }
    int32_t Write(uint32_t, const void*) override { return 0; }
    // Only the reading functions' forward reads are needed of it.
    bool Seek(uint32_t) override { return false; }
    uint32_t Tell() override { return static_cast<uint32_t>(bytes.Tell()); }
    bool Truncated() const override { return truncated; }

private:
    C_ByteReader bytes;
    bool truncated = false;
};
