/*
 * Keeps one compiled script as raw bytes and decodes its records and strings where they lie.
 * Construction decodes the head alone; the table of string offsets is built by the first string
 * request. The members position and current form one cursor shared by FetchRecord and GotoRecord,
 * so a jump simply moves the place from which the next fetch goes on.
 */
#include "world/Drama.h"

#include "world/Character.h"
#include "world/DramaEntry.h"

#include <algorithm>
#include <cstring>

std::string C_Drama::CheckEntry(const uint8_t* data, size_t size)
{
    return DramaEntryDamage(data, size);
}

C_Drama::C_Drama(const uint8_t* data, size_t n) : size(data ? n : 0)
{
    std::shared_ptr<uint8_t[]> copy(new uint8_t[size + 1]);
    // memcpy must not be given a null pointer, even for zero bytes.
    if (size) std::memcpy(copy.get(), data, size);
    copy[size] = 0;
    entry = copy.get();
    storage = std::move(copy);
    ReadHead();
}

C_Drama::C_Drama(std::shared_ptr<const uint8_t[]> bytes, const uint8_t* data, size_t n)
    : storage(std::move(bytes)), entry(data), size(data ? n : 0)
{
    ReadHead();
}

void C_Drama::ReadHead()
{
    C_DramaEntryHead head;
    ReadDramaHead(entry, size, head);
    id = head.id;
    // The count is cut to whole records: 50 bytes with 5 records stored hold (50 - 8) / 16 = 2.
    // The result never exceeds the stored int16_t, so the cast loses nothing.
    recordCount = static_cast<int16_t>(DramaRecordsInEntry(head, size));
}

void C_Drama::IndexStrings() const
{
    // Most scripts never run in a session: their strings are found when one is first asked for.
    if (stringsIndexed) return;
    // A flag, not an empty table, marks the work as done, so a script without strings is not
    // walked again at each request.
    stringsIndexed = true;
    C_DramaEntryHead head;
    ReadDramaEntry(
        entry, size, head, [](int32_t, int32_t, int32_t, int32_t) {},
        [this, &head](const char* text, size_t) {
            // Every string takes at least its NUL, so the entry bounds what a damaged count asks.
            if (stringOffsets.empty()) stringOffsets.reserve(std::min<size_t>(head.stringCount, size));
            stringOffsets.push_back(static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(text) - entry));
        });
}

int C_Drama::StringCount() const
{
    IndexStrings();
    return static_cast<int>(stringOffsets.size());
}

C_DramaRecord C_Drama::RecordAt(int i) const
{
    const uint8_t* r = entry + kHeaderSize + kRecordSize * static_cast<size_t>(i);
    return {static_cast<int32_t>(GetU32(r)), static_cast<int32_t>(GetU32(r + 4)),
            static_cast<int32_t>(GetU32(r + 8)), static_cast<int32_t>(GetU32(r + 12))};
}

C_Drama::~C_Drama() = default;

void C_Drama::Reset()
{
    position = 0;
    current.command = kNoCommand;
    loopCounter = 0;
    yielded = false;
}

int C_Drama::GotoRecord(int32_t command, int32_t a1, int32_t a2, int32_t a3)
{
    position = 0;
    if (recordCount < 1) return 0;
    // The search starts at record 0, so a label behind the caller is found too. After a match
    // position is one past it; after a failure it equals recordCount and the next fetch gives the
    // end command.
    for (int i = 0; i < recordCount; ++i) {
        const C_DramaRecord r = RecordAt(i);
        current = r;
        ++position;
        if (r.command == command && (a1 == -1 || r.a1 == a1) && (a2 == -1 || r.a2 == a2) &&
            (a3 == -1 || r.a3 == a3))
            return 1;
    }
    return 0;
}

const char* C_Drama::GetString(int index) const
{
    IndexStrings();
    if (index < 0 || static_cast<size_t>(index) >= stringOffsets.size()) return nullptr;
    return reinterpret_cast<const char*>(entry + stringOffsets[static_cast<size_t>(index)]);
}

const C_DramaRecord& C_Drama::FetchRecord()
{
    if (position < recordCount) {
        current = RecordAt(position);
        ++position;
    } else {
        current = {kEndCommand, 0, 0, 0};
    }
    return current;
}

void SubstituteNames(std::string& text, const C_Character& character)
{
    const char* const names[4] = {character.familyName, character.givenName, character.fullName,
                                  character.thirdName};
    const char* const codes[4] = {"#1", "#2", "#3", "#4"};
    for (int c = 0; c < 4; ++c) {
        const std::string name(names[c]);
        size_t at = 0;
        while ((at = text.find(codes[c], at)) != std::string::npos) {
            text.replace(at, 2, name);
            // Skipping the inserted name keeps a name that holds its own code from being replaced
            // endlessly.
            at += name.size();
        }
    }
}
