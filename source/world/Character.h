#pragma once
// A character of the world: a player character (2001-2004), a date partner (1001-1012) or any
// other person of npc.dat, with stats, event flags, script variables, inventory and relations.
#include <cstdint>
#include <string>

class C_ByteReader;
class C_DataFile;
class C_GameWorld;
class C_Item;

class C_Character
{
public:
    static constexpr int kFlagBytes = 8192;
    static constexpr int kVariables = 54;
    static constexpr int kPages = 3;
    static constexpr int kPageSlots = 10;
    static constexpr int kPlaces = 13;
    // The size of a character's record in a save file.
    static constexpr int kSaveRecordBytes = 8828;
    // The values the game draws and plays with: kinds 0-1, variants of face parts 0-4 (the face
    // composer's sheets and the portrait's part pictures), star signs 0-11, types 0-3.
    static constexpr int kKinds = 2;
    static constexpr int kLookVariants[5] = {10, 5, 8, 5, 7};
    static constexpr int kStarSigns = 12;
    static constexpr int kTypes = 4;
    // An appointment at a place: 0 none, else the partner (0-5 of the member's kind) + 1.
    static constexpr int kPartners = 6;

    // With a line: its first word is the id, its second the full name. Then Reset.
    explicit C_Character(const char* line = nullptr);

    // Everything but the id and the full name back to 0, HP full, birthday 13 October with stats.
    void Reset();
    void SetGender(int kind);
    void SetBirthday(int month, int day, int withStats);

    int GetStat(int i) const;
    // Stat 0 + outfit bonus 0 + 30, held to the 32-bit range (a save's values are not bounded).
    int GetMaxHp() const;
    void Heal(int amount);

    // Inventory. Item ids are resolved through the item list of `world`, the world the character
    // belongs to.
    int FindItemSlot(const C_Item* item) const;
    int HasItem(const C_GameWorld& world, int itemId, int count) const;
    // Copies of the item on its page (0 for an unknown item).
    int CountItem(const C_GameWorld& world, int itemId) const;
    int AddItem(const C_GameWorld& world, int itemId);
    int RemoveItem(const C_GameWorld& world, int itemId);
    int GetFreeSlots(int page) const;
    int TakeRandomItem();
    int UseItem(C_GameWorld& world, int itemId, int target);

    int GetScoreATotal() const;
    int GetScoreBTotal() const;
    void SetAppointment(int partner, int place);
    int GetAppointment(int place) const;

    // The save file's record (CharacterSave.cpp). Save: false when the write failed. Load: false
    // when the data ended before the record did.
    bool Save(C_DataFile& file) const;
    bool Load(C_ByteReader& file, int version);
    // Why a record read from a save holds a value that nothing in the game can draw or play with
    // (its kind, looks, star sign, type or an appointment out of range); empty when every one
    // fits. What it wears is the world's to judge (C_GameWorld::CanWearOutfit), from the item
    // records.
    std::string CheckSavedRanges() const;

    // Writes the family and given name and rebuilds the full name from them.
    void SetNameParts(const char* family, const char* given);

    // Date range 0-11 of a month × 100 + day value; the star sign is (range + 10) mod 12.
    static int DateRange(int monthDay);

    int32_t id = 0;
    int32_t kind = 0;
    int32_t birthday = 0;
    int32_t starSign = 0;
    char fullName[12] = {};
    char thirdName[12] = {};
    char givenName[6] = {};
    char familyName[6] = {};
    uint8_t flags[kFlagBytes] = {};
    int32_t variables[kVariables] = {};
    int32_t stats[10] = {}; // 0-5 base, 6 HP, 7 money, 8 counter, 9 running total of 8
    int32_t reserved[13] = {};
    int32_t outfitBonus[6] = {};
    int32_t affections[6] = {};
    int32_t scoresA[4] = {};
    int32_t scoresB[4] = {};
    int32_t inventory[kPages][kPageSlots] = {};
    int32_t looks[5] = {};
    int32_t outfit = 0;
    int32_t appointments[kPlaces] = {};
    int32_t type = 0;

private:
    struct BlankTag
    {
    };
    // Every field 0: the start of Reset.
    explicit C_Character(BlankTag) {}
    int RemoveAt(int page, int slot);
};
