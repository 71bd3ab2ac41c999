#pragma once
// Writers of the world's record files, the settings file and the photo album, in exactly the
// layout the game reads. Texts are given as the game's own bytes (CP950). Each writer returns an
// empty text on success, else why it refused (a text too long for its field or holding the
// scrambling mask byte, a file that cannot be written).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qvtools {

using TextRecord = std::pair<uint32_t, std::string>;

// One item.dat record.
struct ItemDef
{
    int32_t id = 0;
    std::string name; // at most 15 bytes
    int32_t page = 1;
    int32_t price = 0;
    std::string text; // at most 127 bytes
    int32_t value = 0;
    int32_t bonuses[6] = {};
    int32_t targetKind = 0;
    int32_t bagKind = 0;
    int32_t unused = 0;
};

std::string WriteItemFile(const std::string& path, const std::vector<ItemDef>& items);
std::string WriteNpcFile(const std::string& path, const std::vector<TextRecord>& characters);
std::string WriteDramaNameFile(const std::string& path, const std::vector<TextRecord>& names);
std::string WriteTextFile(const std::string& path, const std::vector<TextRecord>& texts);
// Each record is "key=value" (or anything else, for tests of records without "=").
std::string WriteSettingsFile(const std::string& path, const std::vector<std::string>& records);
std::string WritePhotoFile(const std::string& path, const std::array<int32_t, 48>& album);

// The bytes of the same files, for tests and fuzz seeds.
std::string BuildItemFile(const std::vector<ItemDef>& items, std::string& out);
std::string BuildNpcFile(const std::vector<TextRecord>& characters, std::string& out);
std::string BuildTextFile(const std::vector<TextRecord>& texts, std::string& out);

std::string WriteBytes(const std::string& path, const std::string& bytes);

// Appends a text scrambled with the record mask and its NUL; refuses one longer than maxBytes or
// holding a NUL or the mask byte.
std::string PutScrambledText(std::string& out, const std::string& text, size_t maxBytes);

} // namespace qvtools
