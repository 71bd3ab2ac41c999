/*
 * Joins script entries into one pack, with the offset table and the count after the data, and
 * saves it.
 */
#include "packwriters/ScriptPackWriter.h"

#include "packwriters/ByteWriter.h"

std::string BuildScriptPack(const std::vector<std::string>& entries, std::string_view magic)
{
    std::string out(magic);
    std::vector<uint32_t> ends;
    uint32_t acc = 0;
    for (const std::string& e : entries) {
        out += e;
        // Offsets leave out the magic: entries of 3 and 5 bytes give ends 3 and 8.
        acc += static_cast<uint32_t>(e.size());
        ends.push_back(acc);
    }
    for (uint32_t end : ends) PutU32(out, end);
    PutU16(out, static_cast<uint16_t>(entries.size()));
    return out;
}

bool WriteScriptPack(const std::string& path, const std::vector<std::string>& entries)
{
    return WriteFileBytes(path, BuildScriptPack(entries));
}
