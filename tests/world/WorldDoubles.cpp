#include "WorldDoubles.h"

std::vector<uint8_t> MakeEntry(uint32_t id, const std::vector<C_DramaRecord>& records,
                               const std::vector<std::string>& strings)
{
    std::vector<uint8_t> out;
    const auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(id);
    const uint32_t counts = static_cast<uint16_t>(records.size()) | static_cast<uint32_t>(strings.size()) << 16;
    put32(counts);
    for (const auto& r : records)
        for (int32_t v : {r.command, r.a1, r.a2, r.a3}) put32(static_cast<uint32_t>(v));
    for (const auto& s : strings) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0);
    }
    return out;
}
