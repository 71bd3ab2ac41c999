/*
 * Keeps one bit per record for each script and turns the whole set into file bytes and back. See
 * marks a record and raises the changed flag, and WasRead tests it without altering anything. Both
 * trust a script's bits only while its record count equals the caller's. Parse builds a separate
 * map and installs it only after the last check, while Bytes writes the layout Parse accepts.
 * Merge joins two sets by OR-ing their bits.
 */
#include "world/ReadLines.h"

#include "packages/LittleEndian.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'Q', 'V', 'R', 'L'};
constexpr size_t kHeadBytes = 12;
constexpr size_t kScriptHeadBytes = 6;

// Rounds up to whole bytes: 8 records take 1 byte, 9 take 2.
size_t BitBytes(int records)
{
    return (static_cast<size_t>(records) + 7) / 8;
}

} // namespace

bool C_ReadLines::WasRead(uint32_t id, int record, int records) const
{
    const auto it = scripts.find(id);
    // A differing record count makes the script unread, and also keeps the index below within
    // bits.
    if (it == scripts.end() || it->second.records != records || record < 0 || record >= records) return false;
    return (it->second.bits[static_cast<size_t>(record) / 8] >> (record % 8) & 1) != 0;
}

bool C_ReadLines::See(uint32_t id, int record, int records)
{
    if (record < 0 || record >= records || records > kMaxRecords) return false;
    // Returning here leaves the changed flag alone, so seeing a known line again gives no reason
    // to write.
    if (WasRead(id, record, records)) return true;
    // A new entry starts with 0 records, while records is at least 1 here, so the test below also
    // allocates the bits of a new script.
    Script& script = scripts[id];
    if (script.records != records) {
        // New, or changed since it was read: it starts unread.
        script.records = records;
        script.bits.assign(BitBytes(records), 0);
    }
    // Record 9 sets bit 1 of byte 1.
    script.bits[static_cast<size_t>(record) / 8] |= static_cast<uint8_t>(1u << (record % 8));
    changed = true;
    return false;
}

std::string C_ReadLines::Parse(const uint8_t* data, size_t size)
{
    // Cleared before any check, so each early return leaves nothing kept.
    scripts.clear();
    changed = false;
    C_ByteReader in(data, size);
    char magic[4] = {};
    uint32_t version = 0, count = 0;
    if (!in.ReadBytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return "not a file of read lines";
    if (!in.ReadU32(version) || !in.ReadU32(count)) return "shorter than its 12-byte head";
    if (version != kVersion) return "version " + std::to_string(version) + " unknown";
    // Each script takes its head at least: a count beyond that cannot be true.
    if (count > in.Remaining() / kScriptHeadBytes)
        return std::to_string(count) + " scripts do not fit " + std::to_string(size - kHeadBytes) + " bytes";
    std::map<uint32_t, Script> read;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        uint8_t recordBytes[2] = {};
        if (!in.ReadU32(id) || !in.ReadBytes(recordBytes, 2))
            return "script " + std::to_string(i) + " cut short";
        const int records = GetU16(recordBytes);
        if (records > kMaxRecords)
            return "script " + std::to_string(id) + ": " + std::to_string(records) + " records";
        // The map's last key is the highest id so far, so one comparison catches both a wrong
        // order and a duplicate.
        if (!read.empty() && id <= read.rbegin()->first)
            return "script " + std::to_string(id) + " out of order or twice";
        Script script;
        script.records = records;
        script.bits.resize(BitBytes(records));
        if (!in.ReadBytes(script.bits.data(), script.bits.size()))
            return "script " + std::to_string(id) + ": its lines run past the end";
        // With 10 records the last byte may use bits 0 and 1 only, so shifting it by 2 must give
        // 0. The remainder test also keeps back() from being called on the empty bits of a script
        // with 0 records.
        if (records % 8 != 0 && (script.bits.back() >> (records % 8)) != 0)
            return "script " + std::to_string(id) + ": a line past its last record";
        read.emplace_hint(read.end(), id, std::move(script));
    }
    if (!in.IsEnd()) return std::to_string(in.Remaining()) + " bytes after the last script";
    scripts = std::move(read);
    return {};
}

std::vector<uint8_t> C_ReadLines::Bytes() const
{
    std::vector<uint8_t> out(kHeadBytes);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    PutU32(out.data() + 4, kVersion);
    PutU32(out.data() + 8, static_cast<uint32_t>(scripts.size()));
    // The map iterates in ascending id, the order Parse insists on.
    for (const auto& [id, script] : scripts) {
        const size_t at = out.size();
        out.resize(at + kScriptHeadBytes);
        PutU32(out.data() + at, id);
        PutU16(out.data() + at + 4, static_cast<uint16_t>(script.records));
        out.insert(out.end(), script.bits.begin(), script.bits.end());
    }
    return out;
}

void C_ReadLines::Merge(const C_ReadLines& other)
{
    for (const auto& [id, theirs] : other.scripts) {
        // Copies their script only when the id is absent; otherwise it yields the existing entry.
        const auto [it, added] = scripts.try_emplace(id, theirs);
        if (added || it->second.records != theirs.records) continue;
        // Equal record counts mean equally long bits, so one index serves both.
        for (size_t i = 0; i < theirs.bits.size(); ++i) it->second.bits[i] |= theirs.bits[i];
    }
}
