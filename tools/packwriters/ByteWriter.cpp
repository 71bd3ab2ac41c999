/*
 * Appends numbers and strings to a byte string, low byte first whatever the machine's own order,
 * and saves such a string as a file.
 */
#include "packwriters/ByteWriter.h"

#include <cstring>
#include <fstream>

void PutU16(std::string& out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutI32(std::string& out, int32_t v)
{
    PutU32(out, static_cast<uint32_t>(v));
}

void PutF32(std::string& out, float v)
{
    // The float's bits are copied unchanged, without converting the value: 1.0f gives 0x3F800000.
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}

void PutSizedString(std::string& out, std::string_view text)
{
    PutU32(out, static_cast<uint32_t>(text.size() + 1));
    PutZString(out, text);
}

void PutZString(std::string& out, std::string_view text)
{
    out.append(text);
    out += '\0';
}

bool WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // If the open failed the stream is already in a failed state, so this writes nothing and the
    // result is false.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
