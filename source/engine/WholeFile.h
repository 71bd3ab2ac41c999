#pragma once
// Reading a data file whole, telling a file that is not there from one that cannot be read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a file read whole is: each kind may be at most so large (MaxFileBytes), far above any such
// file the game writes or ships, so that a damaged one is refused before it is read.
enum class E_FileKind
{
    kData,        // any other data file
    kSettings,    // the settings file
    kRecords,     // the record files: items, characters, script names, the text table
    kTemplates,   // the template sprites' file
    kPhotoAlbum,  // the photo album
    kSave,        // a saved game
    kPadMappings, // the player's game-controller mappings
};

// The one table of the caps.
constexpr size_t MaxFileBytes(E_FileKind kind)
{
    constexpr size_t kMB = size_t{1} << 20;
    switch (kind) {
    case E_FileKind::kSettings:
        return 1 * kMB;
    case E_FileKind::kRecords:
    case E_FileKind::kTemplates:
        return 64 * kMB;
    case E_FileKind::kPhotoAlbum:
        return 64 << 10; // the album itself is 192 bytes
    case E_FileKind::kPadMappings:
        return 8 * kMB; // the largest public collection is about 1 MB
    case E_FileKind::kSave:
        return 16 * kMB; // a save of four players is about 44 KB
    case E_FileKind::kData:
        break;
    }
    return 256 * kMB;
}

// Reads PATH whole into OUT. Only a regular file of at most MaxFileBytes(KIND) bytes is read; a
// pipe, a device or a folder is refused without waiting on it. False when it cannot be read: then
// *WHY is empty when the file is not there, otherwise it says why ("cannot be read: Permission
// denied", "not a regular file", "larger than 1048576 bytes").
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* why = nullptr,
                   E_FileKind kind = E_FileKind::kData);
