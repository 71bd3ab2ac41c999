#pragma once
// Helpers for the fixed-width Big5 text fields of the world's records and the record files.
#include "engine/Utility.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Texts inside item.dat, npc.dat, pcevent.dat and resource.dat are stored XOR-ed with the one
// scrambling mask of engine/Utility.h (ScrambleText); this is the name the record writers use.
inline constexpr uint8_t kRecordTextMask = kScrambleMask;

// Copies `text` into a NUL-terminated field of `width` bytes, cut to whole Big5 characters that
// fit (plat::Big5FitLength). Returns false when the text had to be cut.
bool CopyTextField(char* field, size_t width, std::string_view text);

// Case-insensitive comparison of ASCII keys.
bool EqualsNoCase(std::string_view a, std::string_view b);
