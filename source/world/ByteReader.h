#pragma once
// A bounds-checked little-endian reader over bytes held in memory: every record file is read
// whole and parsed through it, so no count or text can lead a read past the data.
#include <cstddef>
#include <cstdint>
#include <string>

class C_ByteReader
{
public:
    C_ByteReader(const uint8_t* data, size_t size) : p_Data(data), size(size) {}

    bool IsEnd() const { return position >= size; }
    size_t Remaining() const { return size - position; }
    size_t Tell() const { return position; }

    // False (and nothing consumed) when fewer than 4 bytes remain.
    bool ReadI32(int32_t& out);
    bool ReadU32(uint32_t& out);
    bool ReadBytes(void* out, size_t n);
    // Moves past N bytes; false (and nothing consumed) when fewer remain.
    bool Skip(size_t n);

    // Reads a NUL-terminated text (the NUL consumed, not kept). Returns false when the data ended
    // before the NUL; the bytes up to the end are still given.
    bool ReadText(std::string& out);

private:
    const uint8_t* p_Data;
    size_t size;
    size_t position = 0;
};
