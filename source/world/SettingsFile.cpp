/*
 * Splits NUL-terminated bytes into records, keeps them in order and joins them again for writing.
 * Take and Set both go through Place, so a file's record and a changed setting replace an older
 * one by the same rule. The two maps hold indexes into the record list, which stay right because
 * single records are never removed; Clear empties all three together.
 */
#include "world/SettingsFile.h"

#include "packages/AsciiCase.h"
#include "packages/ReplaceFile.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "world/ReadLines.h"

#include <algorithm>
#include <cstring>

namespace {

std::string_view KeyOf(std::string_view record)
{
    const size_t equals = record.find('=');
    return equals == std::string_view::npos ? std::string_view() : record.substr(0, equals);
}

} // namespace

void C_SettingsFile::Clear()
{
    records.clear();
    byKey.clear();
    byBytes.clear();
    heldBack = false;
}

void C_SettingsFile::Place(std::string record)
{
    // The view points into `record`, so the folded copy of the key is made before the record is
    // moved away.
    const std::string_view key = KeyOf(record);
    if (key.empty()) {
        // Without a key only the same bytes are the same record.
        if (byBytes.contains(record)) return;
        byBytes.emplace(record, records.size());
        records.push_back(std::move(record));
        return;
    }
    std::string folded(key);
    for (char& c : folded) c = AsciiLower(c);
    // records.size() is the index the new record gets if it is appended. Taking "A=1", "b=2",
    // "a=3" leaves "a=3" at 0 and "b=2" at 1: the place is kept, the newer spelling wins.
    const auto [at, added] = byKey.try_emplace(std::move(folded), records.size());
    if (added)
        records.push_back(std::move(record));
    else
        records[at->second] = std::move(record);
}

void C_SettingsFile::Take(const uint8_t* data, size_t size)
{
    size_t at = 0;
    while (at < size) {
        const void* nul = std::memchr(data + at, 0, size - at);
        // A last record without its NUL runs to the end of the data and is still taken.
        const size_t end = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
        Place(std::string(reinterpret_cast<const char*>(data) + at, end - at));
        at = end + 1;
    }
}

std::optional<std::string> C_SettingsFile::Find(std::string_view key) const
{
    if (key.empty()) return std::nullopt;
    std::string folded(key);
    for (char& c : folded) c = AsciiLower(c);
    const auto it = byKey.find(folded);
    if (it == byKey.end()) return std::nullopt;
    // Folding keeps the key's length, so skipping it and the "=" lands on the value, whatever case
    // the record uses.
    return records[it->second].substr(key.size() + 1);
}

void C_SettingsFile::Set(const std::string& key, const std::string& value)
{
    // The length 2 is given because the NUL among the two characters would otherwise end the set
    // after "=".
    std::string record = key.substr(0, key.find_first_of(std::string_view("=\0", 2))) + "=" +
                         value.substr(0, value.find('\0'));
    Take(reinterpret_cast<const uint8_t*>(record.data()), record.size());
}

std::vector<uint8_t> C_SettingsFile::Bytes() const
{
    std::vector<uint8_t> bytes;
    for (const std::string& record : records) {
        bytes.insert(bytes.end(), record.begin(), record.end());
        bytes.push_back(0);
    }
    return bytes;
}

std::string SettingsFileLeftAsItIs(const std::string& why)
{
    return "Tevrin.ini: " + why + ": it is left as it is, and settings changed now are not kept";
}

bool C_SettingsFile::Write(std::string* why) const
{
    if (heldBack) {
        if (why) why->clear();
        return true;
    }
    return WriteFileReplacing(PlayerFile(), Bytes(), why);
}

std::string C_SettingsFile::PlayerFile()
{
    return plat::PlayerPath("Tevrin.ini");
}
