#pragma once
// The preview of a save slot, read from the slot file's head and its 'Prev' chunk: the player's
// name, the file's date, the play time, two figures, the face and the day. The system menu keeps a
// table of two, one per visible row, refilled by every scan.
#include <cstddef>
#include <cstdint>
#include <string>

class C_GameWorld;

struct C_SaveSlotInfo
{
    char name[12] = {};
    int32_t fileDate = 0; // month x 100 + day
    uint32_t playSeconds = 0;
    int32_t stat9 = 0;
    int32_t scoreB = 0;
    int32_t kind = 0;
    int32_t face[5] = {};
    int32_t day = 0;
    int32_t exists = 0; // 1 once the file's head was read, or (ReadSaveSlotInfo) a file is there
    // The chunks run past the file or do not move forward: what was read stays, the rest is 0.
    int32_t damaged = 0;
    // 1 when the world's loader would refuse the file (the row is marked so).
    int32_t refused = 0;
    // 1 when a file is there but no save's head could be read from it (it may not be read, is no
    // regular file, is too large, or does not begin as a save): there is no preview to draw.
    int32_t unreadable = 0;
};

// Fills `out` from the bytes of a slot file (the date is not in them). A wrong magic or a head
// cut short leaves the preview empty.
void ParseSaveSlotInfo(const uint8_t* bytes, size_t size, C_SaveSlotInfo& out);
// Reads slot file `path`; no file leaves the preview empty. A file that is there but holds no
// readable save counts as a damaged save (so that writing over it asks first). A save that
// `world`'s loader would refuse (its own checks, C_GameWorld::CheckSaveBytes) is marked refused.
void ReadSaveSlotInfo(const std::string& path, C_SaveSlotInfo& out, const C_GameWorld* world);
