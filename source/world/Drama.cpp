#include "world/Drama.h"

#include "world/Character.h"

#include <cstring>

namespace {

int32_t ReadI32(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

int16_t ReadI16(const uint8_t* p)
{
    return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8);
}

} // namespace

std::string C_Drama::CheckEntry(const uint8_t* data, size_t size)
{
    if (!data || size < kHeaderSize) return "entry shorter than its 8-byte head";
    const int16_t n = ReadI16(data + 4);
    const int16_t s = ReadI16(data + 6);
    if (n < 0 || s < 0) return "negative record or string count";
    const size_t stringsAt = kHeaderSize + kRecordSize * static_cast<size_t>(n);
    if (stringsAt > size) return std::to_string(n) + " records do not fit the entry";
    size_t at = stringsAt;
    for (int i = 0; i < s; ++i) {
        const void* nul = at < size ? std::memchr(data + at, 0, size - at) : nullptr;
        if (!nul) return "string " + std::to_string(i) + " runs past the entry";
        at = static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) + 1;
    }
    return {};
}

C_Drama::C_Drama(const uint8_t* data, size_t size) : entry(data, data + (data ? size : 0))
{
    if (entry.size() < kHeaderSize) entry.resize(kHeaderSize, 0);
    const uint8_t* e = entry.data();
    id = static_cast<uint32_t>(ReadI32(e));
    int16_t n = ReadI16(e + 4);
    const int16_t s = ReadI16(e + 6);
    const size_t fit = (entry.size() - kHeaderSize) / kRecordSize;
    if (n < 0) n = 0;
    if (static_cast<size_t>(n) > fit) n = static_cast<int16_t>(fit);
    recordCount = n;
    records.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < records.size(); ++i) {
        const uint8_t* r = e + kHeaderSize + kRecordSize * i;
        records[i] = {ReadI32(r), ReadI32(r + 4), ReadI32(r + 8), ReadI32(r + 12)};
    }
    size_t at = kHeaderSize + kRecordSize * records.size();
    for (int i = 0; i < s && at < entry.size(); ++i) {
        const void* nul = std::memchr(e + at, 0, entry.size() - at);
        const size_t end = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - e) : entry.size();
        strings.emplace_back(reinterpret_cast<const char*>(e + at), end - at);
        at = end + 1;
    }
}

C_Drama::~C_Drama() = default;

void C_Drama::Reset()
{
    position = 0;
    current.command = kNoCommand;
    loopCounter = 0;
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
