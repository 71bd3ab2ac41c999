#pragma once
// The save file's little-endian values, built in memory so that each record is written with one
// checked write.
#include <cstddef>
#include <cstdint>
#include <string>

inline void AppendU32(std::string& out, uint32_t v)
{
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    out.append(bytes, 4);
}

inline void AppendI32(std::string& out, int32_t v)
{
    AppendU32(out, static_cast<uint32_t>(v));
}

inline void AppendI32s(std::string& out, const int32_t* v, size_t n)
{
    for (size_t i = 0; i < n; ++i) AppendI32(out, v[i]);
}

inline void AppendBytes(std::string& out, const void* p, size_t n)
{
    out.append(static_cast<const char*>(p), n);
}
