#include "menus/SaveSlotInfo.h"

#include "engine/DataFile.h"
#include "engine/WholeFile.h"
#include "platform/Text.h"
#include "world/GameWorld.h"
#include "world/SaveFile.h"

#include <vector>

namespace {

// Copies the NUL-terminated name at the reader's position into `name`, at most 11 bytes and never
// half a Big5 character; the whole name is consumed up to its NUL (or the end of the bytes).
void ReadName(C_ByteReader& in, char (&name)[12])
{
    std::string_view text;
    in.ReadText(text);
    const size_t kept = plat::Big5FitLength(text, sizeof name - 1);
    text.copy(name, kept);
    name[kept] = '\0';
}

} // namespace

void ParseSaveSlotInfo(const uint8_t* bytes, size_t size, C_SaveSlotInfo& out)
{
    const int32_t date = out.fileDate;
    out = C_SaveSlotInfo{};
    out.fileDate = date;
    C_SaveChunks file(bytes, size);
    if (!file.ReadHead().empty()) return;
    out.exists = 1;
    uint32_t tag = 0;
    C_ByteReader chunk(nullptr, 0);
    std::string why;
    while (file.Next(tag, chunk, why)) {
        if (tag != kSaveTagPrev) continue;
        bool whole = chunk.ReadU32(out.playSeconds) && chunk.ReadI32(out.stat9) && chunk.ReadI32(out.scoreB);
        if (whole) {
            ReadName(chunk, out.name);
            whole = chunk.ReadI32(out.kind);
            for (int32_t& part : out.face) whole = whole && chunk.ReadI32(part);
            if (whole && file.Version() >= kSaveVersion) whole = chunk.ReadI32(out.day);
        }
        if (!whole) out.damaged = 1;
    }
    if (!why.empty()) out.damaged = 1;
}

void ReadSaveSlotInfo(const std::string& path, C_SaveSlotInfo& out, const C_GameWorld* world)
{
    out = C_SaveSlotInfo{};
    std::vector<uint8_t> bytes;
    std::string why;
    const bool read = ReadWholeFile(path, bytes, &why, E_FileKind::kSave);
    if (!read && why.empty()) return; // no file: an empty slot
    out.fileDate = FileStamp(path);
    if (read) ParseSaveSlotInfo(bytes.data(), bytes.size(), out);
    if (!out.exists) {
        // Something is there that no load takes: a damaged save, never an empty slot.
        out.exists = out.damaged = out.unreadable = 1;
        out.refused = world ? 1 : 0;
        return;
    }
    // The loader's own judgement of the bytes just read.
    if (world) out.refused = world->CheckSaveBytes(bytes).empty() ? 0 : 1;
}
