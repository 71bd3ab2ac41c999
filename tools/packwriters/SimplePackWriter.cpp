/*
 * Builds a pack of a short header, a table of names and sizes, and then the contents, and saves
 * it.
 */
#include "packwriters/SimplePackWriter.h"

#include "packwriters/ByteWriter.h"

std::string BuildSimplePack(const std::vector<PackEntry>& entries, uint32_t first)
{
    std::string out;
    PutU32(out, first);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const PackEntry& e : entries) {
        // Cut to 259 so that the 260-byte field ends in a NUL.
        std::string name = e.name.substr(0, 259);
        name.resize(260, '\0');
        out += name;
        PutU32(out, static_cast<uint32_t>(e.bytes.size()));
    }
    // No offsets are stored: an entry's position follows from the sizes before it, so both loops
    // must keep the same order.
    for (const PackEntry& e : entries) out += e.bytes;
    return out;
}

bool WriteSimplePack(const std::string& path, const std::vector<PackEntry>& entries)
{
    return WriteFileBytes(path, BuildSimplePack(entries));
}
