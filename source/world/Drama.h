#pragma once
// A compiled event script: numbered 16-byte command records followed by a table of strings. The
// script's id is the number of the event flag that queues it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_Character;
class C_GameWorld;

struct C_DramaRecord
{
    int32_t command = 0;
    int32_t a1 = 0;
    int32_t a2 = 0;
    int32_t a3 = 0;
};

class C_Drama
{
public:
    static constexpr int32_t kNoCommand = 65535;
    static constexpr int32_t kEndCommand = 6003;
    static constexpr int32_t kLabelCommand = 6008;
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kRecordSize = 16;
    // A script that jumps around without ever waiting must not hold the frame: after this many
    // records in one call it goes on at the next frame.
    static constexpr int kRecordsPerCall = 100000;

    // Tells why an entry cannot be a script (an empty text when it is sound): counts that do not
    // fit the entry, strings that run past its end.
    static std::string CheckEntry(const uint8_t* data, size_t size);

    // Copies the entry. An entry that does not fit its own size is cut at its end (the loader
    // refuses such entries through CheckEntry first).
    C_Drama(const uint8_t* data, size_t size);
    // Keeps a sound entry (CheckEntry finds no damage) where it lies in `bytes`, the loaded pack,
    // sharing them with the other scripts of the pack instead of copying it.
    C_Drama(std::shared_ptr<const uint8_t[]> bytes, const uint8_t* data, size_t size);
    virtual ~C_Drama();

    void SetName(const std::string& text) { displayName = text; }
    void Reset();
    int GotoRecord(int32_t command, int32_t a1, int32_t a2, int32_t a3);
    const char* GetString(int index) const;

    // Copies the next record into `current` and advances; past the last record the end command.
    const C_DramaRecord& FetchRecord();
    int RecordCount() const { return recordCount; }
    // Record i (0 to RecordCount() - 1).
    C_DramaRecord RecordAt(int i) const;
    int StringCount() const;

    // One frame of the script in `world`: runs records until one must wait (1) or the script has
    // ended (0). Called by the world's run queue.
    int Run(C_GameWorld& world);

    uint32_t id = 0;
    int16_t recordCount = 0; // the records that lie within the entry
    std::string displayName;
    int position = 0; // index of the record fetched next, 0 to recordCount
    C_DramaRecord current{kNoCommand, 0, 0, 0};
    uint64_t deadline = 0; // milliseconds of the script clock (64 bits: it never wraps)
    int32_t loopCounter = 0;
    int32_t scratch[3] = {};

private:
    friend class C_DramaRunner;
    // The entry: `size` bytes at `entry` inside `storage`. Every string ends with a NUL there: the
    // script's own copy has one more after it (for a last string cut at the end of the entry), and
    // a sound entry in a pack ends with its last string's NUL. Records and strings are read where
    // they lie.
    std::shared_ptr<const uint8_t[]> storage;
    const uint8_t* entry = nullptr;
    size_t size = 0;
    void ReadHead();
    void IndexStrings() const;
    mutable std::vector<uint32_t> stringOffsets; // where each string begins in `entry`
    mutable bool stringsIndexed = false;
    // Whether `current` yielded and is to be resumed by the next call.
    bool yielded = false;
};

// Replaces the name codes "#1" family name, "#2" given name, "#3" full name and "#4" short name
// (the third name) in place; text inserted for one code is not searched again for that code.
void SubstituteNames(std::string& text, const C_Character& character);
