#pragma once
// Readers of the world's record files, over the whole file's bytes. Each keeps every record it
// can read whole; a record cut short, a text longer than its field or a stray tail is noted in
// `notes` (one console line each, prefixed with the file's name) and never read past.
#include "engine/WholeFile.h"
#include "world/Character.h"
#include "world/Item.h"
#include "world/TextTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using C_Notes = std::vector<std::string>;
using C_TextRecords = std::vector<std::pair<uint32_t, std::string>>;

// Text-table texts and script names hold at most this many bytes.
inline constexpr size_t kMaxRecordText = 511;
// npc.dat: 4-byte id and a 12-byte name field.
inline constexpr size_t kNpcRecordSize = 16;

void ReadItemRecords(const uint8_t* data, size_t size, std::vector<std::unique_ptr<C_Item>>& out,
                     C_Notes& notes);
void ReadNpcRecords(const uint8_t* data, size_t size, std::vector<std::unique_ptr<C_Character>>& out,
                    C_Notes& notes);
// pcevent.dat: (script id, name) records.
void ReadNameRecords(const uint8_t* data, size_t size, C_TextRecords& out, C_Notes& notes);
// resource.dat: (text id, text) records; the last text may end at the end of the file.
void ReadTextRecords(const uint8_t* data, size_t size, C_TextTable& out, C_Notes& notes);
// Tevrin.ini: NUL-terminated "key=value" records; records without "=" are left out.
void ReadSettingsRecords(const uint8_t* data, size_t size,
                         std::vector<std::pair<std::string, std::string>>& out, C_Notes& notes);
