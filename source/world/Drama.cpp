#include "world/Drama.h"

#include "world/Character.h"
#include "world/DramaEntry.h"

std::string C_Drama::CheckEntry(const uint8_t* data, size_t size)
{
    C_DramaEntryHead head;
    return ReadDramaEntry(
        data, size, head, [](int32_t, int32_t, int32_t, int32_t) {}, [](const char*, size_t) {});
}

C_Drama::C_Drama(const uint8_t* data, size_t size) : entry(data, data + (data ? size : 0))
{
    C_DramaEntryHead head;
    ReadDramaEntry(
        entry.data(), entry.size(), head,
        [this](int32_t command, int32_t a1, int32_t a2, int32_t a3) {
            records.push_back({command, a1, a2, a3});
        },
        [this](const char* text, size_t length) { strings.emplace_back(text, length); });
    id = head.id;
    recordCount = static_cast<int16_t>(records.size());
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
    for (const C_DramaRecord& r : records) {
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
    if (index < 0 || static_cast<size_t>(index) >= strings.size()) return nullptr;
    return strings[static_cast<size_t>(index)].c_str();
}

const C_DramaRecord& C_Drama::FetchRecord()
{
    if (position < recordCount) {
        current = records[static_cast<size_t>(position)];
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
            at += name.size();
        }
    }
}
