/*
 * Serialises one script entry: a 32-bit id, two 16-bit counts, four 32-bit values for each record,
 * and last the strings, each written by PutZString.
 */
#include "WorldDoubles.h"

#include "packwriters/ByteWriter.h"

std::string MakeEntry(uint32_t id, const std::vector<C_DramaRecord>& records,
                      const std::vector<std::string>& strings)
{
    std::string out;
    PutU32(out, id);
    PutU16(out, static_cast<uint16_t>(records.size()));
    PutU16(out, static_cast<uint16_t>(strings.size()));
    for (const auto& r : records)
        for (int32_t v : {r.command, r.a1, r.a2, r.a3}) PutI32(out, v);
    for (const auto& s : strings) PutZString(out, s);
    return out;
}
