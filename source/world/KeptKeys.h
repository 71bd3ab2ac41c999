#pragma once
// Every key the game keeps in "Tevrin.ini", in one table: its name in the file, the key of the
// file's own it stands beside (and the value that key holds for it), the range written, how a
// record's value is read and how the value is written. Adding a kept value is one row here and
// its use.
#include "world/WorldLinks.h"

#include <cstdint>
#include <span>
#include <string_view>

class C_GameWorld;

// The one value of what the player keeps: the settings, the pace of the lines and the window.
struct S_KeptValues : S_KeptSettings
{
    // The pace of the lines (0 or 1).
    int autoAdvance = 0;
    int waitForReader = 0;
    // The window: full screen (1) or a window of this size (0: any), its scaling ("sharp" or
    // "smooth") and whether it scales by whole steps. These defaults stand for keys the file lacks.
    int fullscreen = 1;
    int windowWidth = 0;
    int windowHeight = 0;
    int scaling = 0;
    int wholeSteps = 0;
};

// What keeps a key's records: the adjust page's settings and the slot last used, the stage's pace
// of the lines, the window's choice. Each is written as one group, its keys in table order.
enum class E_KeptGroup
{
    kSettings,
    kPace,
    kWindow,
};

struct S_KeptKey
{
    const char* name;
    E_KeptGroup group;
    int S_KeptValues::*value;
    // The range written: a value outside it is not written (the record read stays).
    int32_t low, high;
    // The value in the file (a number; for a key with words, the index of its word).
    int64_t (*encode)(int64_t);
    // The file's own key this one stands beside, and the value that key holds for this one's: the
    // key is read only while its partner still agrees (a file edited by hand is read as edited).
    const char* partner = nullptr;
    int64_t (*partnerValue)(int64_t) = nullptr;
    // What a record of the key does when the world's settings are applied (null: nothing there;
    // the window reads its keys before the world is loaded).
    void (*apply)(C_GameWorld&, int32_t) = nullptr;
    // The words of a key that holds words ("Scaling"); a word read is found without regard to case.
    const char* const* words = nullptr;
};

// The table, in the order each group writes its keys.
std::span<const S_KeptKey> KeptKeys();
// The row of `name` (compared without regard to case), or null.
const S_KeptKey* FindKeptKey(std::string_view name);
