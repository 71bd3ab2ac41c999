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
// fit (plat::Big5FitLength). Returns false when the text had to be cut; `lost`, when given, then
// says what was left out (TextLoss), and is emptied otherwise.
bool CopyTextField(char* field, size_t width, std::string_view text, std::string* lost = nullptr);

// What keeping the whole Big5 characters of `text` that fit in `maxBytes` leaves out, as the end of
// a note: empty when nothing; "ends in a lone Big5 lead byte, dropped" when that byte is all that
// goes; otherwise "longer than `maxBytes` bytes, cut".
std::string TextLoss(std::string_view text, size_t maxBytes);
