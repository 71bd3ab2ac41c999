#pragma once
// The save file's layout, shared by its writer and loader (SaveFile.cpp) and by the system menu's
// previews: little-endian, a magic, the version, then chunks of a tag, the payload's byte count and
// the payload.
#include "engine/WholeFile.h"
#include "packages/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint32_t kSaveMagic = 0x57716531;
// The version written. From it on the preview carries the day and the game chunk's day is not used.
inline constexpr uint32_t kSaveVersion = 20050516;
inline constexpr uint32_t kSaveTagPrev = 0x50726576; // "Prev": the preview
inline constexpr uint32_t kSaveTagNpcs = 0x4E706373; // "Npcs": the party
inline constexpr uint32_t kSaveTagMap = 0x4D61705F;  // "Map_": the board
inline constexpr uint32_t kSaveTagSys = 0x5379735F;  // "Sys_": the game
inline constexpr uint32_t kSaveTagEvt = 0x4576745F;  // "Evt_": map event states (read only)
// Far above any save the game writes: a larger file is refused before it is read.
inline constexpr int32_t kMaxSaveBytes = static_cast<int32_t>(MaxFileBytes(E_FileKind::kSave));

// Walks the bytes of a save: its head, then one chunk after the other.
class C_SaveChunks
{
public:
    C_SaveChunks(const uint8_t* bytes, size_t size) : file(bytes, size), p_Bytes(bytes) {}

    // Reads the head: empty when it is a save's, else why not ("shorter than a save's head",
    // "not a save file").
    std::string ReadHead();
    uint32_t Version() const { return version; }

    // The next chunk's tag and a reader over its payload. False at the end of the file (`why`
    // empty) or when the chunk breaks off (`why` says how).
    bool Next(uint32_t& tag, C_ByteReader& chunk, std::string& why);

private:
    C_ByteReader file;
    const uint8_t* p_Bytes;
    uint32_t version = 0;
};
