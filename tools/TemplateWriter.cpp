/*
 * Turns sprite templates into one flat byte buffer, low byte first, and writes byte buffers to
 * disk. TemplateSet gathers records while refusing repeated keys; its list can go to
 * EncodeTemplates, whose result WriteBytes can store.
 */
#include "TemplateWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qvtools {

namespace {
void PutInt(std::vector<uint8_t>& out, int32_t v)
{
    // Shifting an unsigned copy keeps negative values well defined; 258 is stored as 02 01 00 00.
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
void PutString(std::vector<uint8_t>& out, const std::string& s)
{
    // The count takes in the NUL, so an empty string still needs five bytes.
    PutInt(out, static_cast<int32_t>(s.size() + 1));
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}
} // namespace

std::vector<uint8_t> EncodeTemplates(const std::vector<TemplateRecord>& templates)
{
    std::vector<uint8_t> out;
    PutInt(out, static_cast<int32_t>(templates.size()));
    for (const TemplateRecord& t : templates) {
        PutString(out, t.key);
        PutString(out, t.picture);
        PutInt(out, static_cast<int32_t>(t.animations.size()));
        PutInt(out, t.offsetX);
        PutInt(out, t.offsetY);
        for (const TemplateAnimation& a : t.animations) {
            PutInt(out, a.first);
            PutInt(out, a.last);
            int32_t bits = 0;
            // The float's bit pattern is stored, not its rounded value: 1.0f becomes 0x3F800000.
            std::memcpy(&bits, &a.delay, 4);
            PutInt(out, bits);
        }
    }
    return out;
}

void TemplateSet::Add(const TemplateRecord& record)
{
    // Throwing before the append keeps the key set and the list in step.
    if (!keys.insert(record.key).second)
        throw std::invalid_argument("template " + record.key + " is defined twice");
    records.push_back(record);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    const std::filesystem::path p(path);
    // A bare file name has no folder to create. The error code is not looked at: a missing folder
    // shows up as a stream that did not open.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace qvtools
