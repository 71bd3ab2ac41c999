#pragma once
// Little-endian byte building for fixtures and data files, and whole-file output.

#include <cstdint>
#include <string>
#include <string_view>

void PutU16(std::string& out, uint16_t v);
void PutI32(std::string& out, int32_t v);
void PutU32(std::string& out, uint32_t v);
void PutF32(std::string& out, float v);
// A counted string: u32 (length + 1), the bytes, a NUL.
void PutSizedString(std::string& out, std::string_view text);
// A NUL-terminated string: the bytes, a NUL.
void PutZString(std::string& out, std::string_view text);
// Writes BYTES to PATH, replacing it. False when the file cannot be written.
bool WriteFileBytes(const std::string& path, std::string_view bytes);
