#include "world/SettingsFile.h"

#include "engine/ReplaceFile.h"
#include "platform/Folders.h"
#include "world/RecordText.h"

namespace {

std::string_view KeyOf(std::string_view record)
{
    const size_t equals = record.find('=');
    return equals == std::string_view::npos ? std::string_view() : record.substr(0, equals);
}

} // namespace

C_SettingsFile& C_SettingsFile::Get()
{
    static C_SettingsFile file;
    return file;
}

void C_SettingsFile::Clear()
{
    records.clear();
    files.clear();
    notes.clear();
    readFrom.clear();
    pending = false;
}

void C_SettingsFile::Take(const uint8_t* data, size_t size)
{
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && data[end] != 0) ++end;
        std::string record(reinterpret_cast<const char*>(data) + at, end - at);
        at = end + 1;
        const std::string_view key = KeyOf(record);
        bool placed = false;
        for (auto it = records.rbegin(); it != records.rend() && !placed; ++it) {
            const std::string_view held = KeyOf(*it);
            if (key.empty() ? *it == record : !held.empty() && EqualsNoCase(held, key)) {
                *it = record;
                placed = true;
            }
        }
        if (!placed) records.push_back(std::move(record));
    }
}

std::optional<std::string> C_SettingsFile::Find(std::string_view key) const
{
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const std::string_view held = KeyOf(*it);
        if (!held.empty() && EqualsNoCase(held, key)) return it->substr(held.size() + 1);
    }
    return std::nullopt;
}

void C_SettingsFile::Set(const std::string& key, const std::string& value)
{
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

bool C_SettingsFile::Write(std::string* why) const
{
    return WriteFileReplacing(PlayerFile(), Bytes(), why);
}

std::string C_SettingsFile::PlayerFile()
{
    return plat::PlayerPath("Tevrin.ini");
}
