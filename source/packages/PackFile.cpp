/*
 * Loads a pack's entry table at open, then serves entries by name from the file it keeps open. The
 * table stores no data offsets: each read adds up the sizes ahead of the match, so the entries
 * must stay in file order. A refusal for damage leaves its reason in the pack, and closing does
 * not clear it.
 */
#include "packages/PackFile.h"

#include "packages/AsciiCase.h"
#include "packages/LittleEndian.h"
#include "packages/OpenFile.h"

#include <cstring>

bool PackFileOpen(const std::string& name, C_PackFile* pack)
{
    // Closes whatever the pack held before, so the struct must be initialised: a stray file
    // pointer would reach fclose.
    PackFileClose(pack);
    pack->damage.clear();
    // The pack now owns the raw stream, so each later failing return closes the pack first.
    pack->file = OpenStdioToRead(name).release();
    if (!pack->file) return false;
    uint8_t head[8];
    long size = -1;
    if (std::fseek(pack->file, 0, SEEK_END) == 0) size = std::ftell(pack->file);
    if (size < 8 || std::fseek(pack->file, 0, SEEK_SET) != 0 || std::fread(head, 1, 8, pack->file) != 8) {
        pack->damage = "shorter than its header";
        PackFileClose(pack);
        return false;
    }
    pack->fileSize = size;
    const uint32_t count = GetU32(head + 4);
    if (count == 0) {
        PackFileClose(pack);
        return false;
    }
    // Checked before the table is allocated, so a damaged count cannot ask for more memory than
    // the file has bytes. 1000 bytes leave room for 992 / 264 = 3 records; a count of 4 is
    // refused.
    if (count > static_cast<uint64_t>(size - 8) / kPackRecordBytes) {
        pack->damage = "entry table larger than the file";
        PackFileClose(pack);
        return false;
    }
    std::vector<uint8_t> table(static_cast<size_t>(count) * kPackRecordBytes);
    if (std::fread(table.data(), 1, table.size(), pack->file) != table.size()) {
        pack->damage = "entry table cut short";
        PackFileClose(pack);
        return false;
    }
    pack->entries.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* rec = &table[static_cast<size_t>(i) * kPackRecordBytes];
        const char* text = reinterpret_cast<const char*>(rec);
        // A name filling all 260 bytes has no NUL; strnlen stops at the field's end.
        pack->entries[i].name.assign(text, strnlen(text, kPackNameBytes));
        pack->entries[i].size = GetU32(rec + kPackNameBytes);
    }
    pack->count = static_cast<int32_t>(count);
    return true;
}

int32_t PackFileReadEntry(C_PackFile* pack, const std::string& name, void* buffer, int32_t capacity)
{
    if (!pack || !pack->file) return 0;
    // With two entries of 100 and 50 bytes, the second starts at 8 + 2 * 264 + 100 = 636.
    int64_t offset = 8 + int64_t{kPackRecordBytes} * pack->count;
    for (const C_PackEntry& e : pack->entries) {
        if (!AsciiEqualNoCase(e.name, name)) {
            offset += e.size;
            continue;
        }
        // A negative capacity counts as 0. Passing this check also means the size fits the int32_t
        // result.
        if (e.size > static_cast<uint32_t>(capacity < 0 ? 0 : capacity)) {
            pack->damage = "entry " + e.name + " is larger than the reader's buffer";
            return 0;
        }
        if (offset + e.size > pack->fileSize) {
            pack->damage = "entry " + e.name + " lies past the end of the file";
            return 0;
        }
        // An empty entry returns the same 0 as a missing name.
        if (e.size == 0) return 0;
        if (std::fseek(pack->file, static_cast<long>(offset), SEEK_SET) != 0 ||
            std::fread(buffer, 1, e.size, pack->file) != e.size) {
            pack->damage = "entry " + e.name + " cut short";
            return 0;
        }
        return static_cast<int32_t>(e.size);
    }
    return 0;
}

void PackFileClose(C_PackFile* pack)
{
    if (!pack) return;
    if (pack->file) std::fclose(pack->file);
    // Null here makes a second close skip fclose.
    pack->file = nullptr;
    pack->count = 0;
    pack->entries.clear();
    pack->fileSize = 0;
}
