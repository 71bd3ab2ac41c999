#include "world/GameWorld.h"
#include "world/RecordFiles.h"

#include <cstring>

namespace {

// The script pack: a 16-byte magic, the entries, a table of end offsets and a 16-bit count.
constexpr char kPackMagic[] = "QuandaCmbLnkV";

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool MagicMatches(const uint8_t* p)
{
    for (size_t i = 0; i + 1 < sizeof kPackMagic; ++i) {
        char c = static_cast<char>(p[i]), m = kPackMagic[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (m >= 'a' && m <= 'z') m = static_cast<char>(m - 'a' + 'A');
        if (c != m) return false;
    }
    return true;
}

} // namespace

void C_GameWorld::LoadDramas()
{
    std::vector<uint8_t> file;
    if (!ReadWholeFile(folder + "/Flags.dat", file)) return;
    LoadDramasFromPack(file.data(), file.size());
}

void C_GameWorld::LoadDramasFromPack(const uint8_t* data, size_t size)
{
    if (size < 18 || !MagicMatches(data)) return;
    const int count = static_cast<int16_t>(uint16_t(data[size - 2]) | uint16_t(data[size - 1]) << 8);
    if (count <= 0) return;
    if (static_cast<size_t>(count) * 4 + 2 + 16 > size) {
        AddNote("Flags.dat: index of " + std::to_string(count) + " entries does not fit the file, no scripts");
        return;
    }
    const uint8_t* table = data + size - 2 - 4 * static_cast<size_t>(count);
    const size_t dataSize = static_cast<size_t>(table - data) - 16;
    uint32_t start = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t end = U32(table + 4 * i);
        if (end < start || end > dataSize) {
            AddNote("Flags.dat: entry " + std::to_string(i) + " lies outside the file, the rest left out");
            return;
        }
        const uint8_t* entry = data + 16 + start;
        const size_t entrySize = end - start;
        start = end;
        if (entrySize < 1) continue;
        const std::string damage = C_Drama::CheckEntry(entry, entrySize);
        if (!damage.empty()) {
            AddNote("Flags.dat: entry " + std::to_string(i) + ": " + damage + ", left out");
            continue;
        }
        AddDrama(std::make_unique<C_Drama>(entry, entrySize));
    }
}
