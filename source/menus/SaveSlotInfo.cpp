#include "menus/SaveSlotInfo.h"

#include "engine/DataFile.h"
#include "packages/LittleEndian.h"

#include <vector>

namespace {

constexpr uint32_t kMagic = 0x57716531;
constexpr uint32_t kDayVersion = 20050516; // the preview carries the day from this version on
constexpr uint32_t kTagPrev = 0x50726576;
// Far above a real save; a larger file shows as damaged without being read.
constexpr int32_t kMaxSlotBytes = 16 << 20;

// Copies the NUL-terminated name at the reader's position into `name`, at most 11 bytes and never
// half a Big5 character; the whole name is consumed up to its NUL (or the end of the bytes).
void ReadName(C_ByteReader& in, char (&name)[12])
{
    std::string text;
    in.ReadText(text);
    size_t kept = 0;
    while (kept < text.size()) {
        const size_t width = static_cast<uint8_t>(text[kept]) >= 0x81 ? 2 : 1;
        if (kept + width > sizeof name - 1 || kept + width > text.size()) break;
        kept += width;
    }
    text.copy(name, kept);
    name[kept] = '\0';
}

} // namespace

void ParseSaveSlotInfo(const uint8_t* bytes, size_t size, C_SaveSlotInfo& out)
{
    const int32_t date = out.fileDate;
    out = C_SaveSlotInfo{};
    out.fileDate = date;
    C_ByteReader file(bytes, size);
    uint32_t magic = 0, version = 0;
    if (!file.ReadU32(magic) || magic != kMagic || !file.ReadU32(version)) return;
    out.exists = 1;
    while (!file.IsEnd()) {
        uint32_t tag = 0, count = 0;
        if (!file.ReadU32(tag) || !file.ReadU32(count) || count > file.Remaining()) {
            out.damaged = 1;
            return;
        }
        C_ByteReader chunk(bytes + file.Tell(), count);
        file.Skip(count);
        if (tag != kTagPrev) continue;
        bool whole = chunk.ReadU32(out.playSeconds) && chunk.ReadI32(out.stat9) && chunk.ReadI32(out.scoreB);
        if (whole) {
            ReadName(chunk, out.name);
            whole = chunk.ReadI32(out.kind);
            for (int32_t& part : out.face) whole = whole && chunk.ReadI32(part);
            if (whole && version >= kDayVersion) whole = chunk.ReadI32(out.day);
        }
        if (!whole) out.damaged = 1;
    }
}

void ReadSaveSlotInfo(const std::string& path, C_SaveSlotInfo& out)
{
    out = C_SaveSlotInfo{};
    C_DataFile file(path, "rb");
    if (!file.IsOpen()) return;
    out.fileDate = file.Stamp();
    if (file.Size() > kMaxSlotBytes) {
        out.exists = 1;
        out.damaged = 1;
        return;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
    if (!bytes.empty() && file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != 1) bytes.clear();
    ParseSaveSlotInfo(bytes.data(), bytes.size(), out);
}
