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
    int32_t exists = 0; // 1 once the file's head was read
    // The chunks run past the file or do not move forward: what was read stays, the rest is 0.
    int32_t damaged = 0;
    // 1 when the world's loader would refuse the file (the row is marked so).
    int32_t refused = 0;
};

// Fills `out` from the bytes of a slot file (the date is not in them). A wrong magic or a head
// cut short leaves the preview empty.
void ParseSaveSlotInfo(const uint8_t* bytes, size_t size, C_SaveSlotInfo& out);
// Reads slot file `path`; a file that cannot be opened leaves the preview empty. A save that
// `world`'s loader would refuse (its own checks, C_GameWorld::CheckSaveBytes) is marked refused.
void ReadSaveSlotInfo(const std::string& path, C_SaveSlotInfo& out, const C_GameWorld* world);
