/*
 * Loads a pack file into one shared buffer and checks the offset table at its end before giving
 * out entries. Load drops the earlier pack first and sets ends and count after every offset has
 * passed, so GetEntryData and GetEntrySize can use them without checking again. An index that does
 * not fit leaves the object empty, with the cause in reason.
 */
#include "packages/CmbLnkPack.h"

#include "packages/AsciiCase.h"
#include "packages/LittleEndian.h"
#include "packages/Memory.h"
#include "packages/OpenFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr int32_t kMagicBytes = 16;
// Only "QuandaCmbLnkV" is compared: the version digits may differ.
constexpr std::string_view kMagicCompared = "QuandaCmbLnkV";

} // namespace

int32_t C_CmbLnkPack::Load(const std::string& fileName)
{
    Free();
    reason.clear();
    // Cleared so that the tests below do not see an error left by an earlier call.
    errno = 0;
    std::FILE* file = OpenStdioToRead(fileName).release();
    missing = !file && (errno == ENOENT || errno == ENOTDIR);
    if (!file) {
        reason = errno == EISDIR || errno == ESPIPE
                     ? std::string("not a regular file")
                     : std::string("cannot be opened: ") + std::strerror(errno);
        return 0;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length < 0 || length > INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        reason = "cannot be read";
        return 0;
    }
    size = static_cast<uint32_t>(length);
    // One byte more than the file, a NUL after its last entry.
    data = TryAllocateUnfilledBytes(size_t{size} + 1);
    if (!data) {
        std::fclose(file);
        Free();
        reason = "too large for the memory left";
        return 0;
    }
    const bool read = std::fread(data.get(), 1, size, file) == size;
    std::fclose(file);
    data[size] = 0;
    if (!read) {
        Free();
        reason = "cut short while reading";
        return 0;
    }
    const std::string_view head(reinterpret_cast<const char*>(data.get()), size < 13 ? size : 13);
    // Letter case is ignored. A file shorter than 13 bytes fails here too, as the lengths differ,
    // and counts as a wrong magic: the result is 1, the data stays loaded and count is 0.
    if (!AsciiEqualNoCase(head, kMagicCompared)) {
        reason = "wrong magic";
        return 1;
    }
    if (size < kMagicBytes + 2) return Free(), reason = "shorter than its header", 0;
    const int32_t n = static_cast<int16_t>(GetU16(data.get() + size - 2));
    // The table and the count must fit behind the magic. A 100-byte file has 84 bytes there,
    // enough for 20 entries (82 bytes) but not for 21 (86).
    if (n < 0 || int64_t{4} * n + 2 > int64_t{size} - kMagicBytes)
        return Free(), reason = "entry count larger than the file", 0;
    const uint8_t* table = data.get() + size - 2 - 4 * n;
    std::vector<uint32_t> parsed(static_cast<size_t>(n));
    // The bytes left for entries: 100 bytes with 3 entries leave 100 - 2 - 12 - 16 = 70. Ends of
    // 20, 20 and 70 pass, and entry 1 is then empty.
    const uint32_t room = size - 2 - 4 * static_cast<uint32_t>(n) - kMagicBytes;
    for (int32_t i = 0; i < n; ++i) {
        parsed[i] = GetU32(table + 4 * i);
        if ((i > 0 && parsed[i] < parsed[i - 1]) || parsed[i] > room)
            return Free(), reason = "entry " + std::to_string(i) + " lies outside the file", 0;
    }
    ends = std::move(parsed);
    count = n;
    if (count == 0) reason = "no entries";
    return 1;
}

const uint8_t* C_CmbLnkPack::GetEntryData(int32_t i) const
{
    if (i < 0 || i >= count) return data.get();
    // With ends 20 and 50, entry 1 starts at byte 16 + 20 = 36 and is 30 bytes long.
    return data.get() + kMagicBytes + (i == 0 ? 0 : ends[i - 1]);
}

int32_t C_CmbLnkPack::GetEntrySize(int32_t i) const
{
    if (i < 0 || i >= count) return 0;
    return static_cast<int32_t>(i == 0 ? ends[0] : ends[i] - ends[i - 1]);
}

// Leaves reason and missing as they are, so Load can call it on a refusal and still report the
// cause.
void C_CmbLnkPack::Free()
{
    data.reset();
    ends.clear();
    count = 0;
    size = 0;
}
