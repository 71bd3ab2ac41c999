#pragma once
// Writer of the sprite template file (data/template/template.bin): a 32-bit count, then per
// template the key and the picture name (each a 32-bit byte count with the NUL, then the bytes),
// the animation count, the offsets and the animations (first frame, last frame, float delay).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qvtools {

struct TemplateAnimation
{
    int32_t first = 0;
    int32_t last = 0;
    float delay = 0;
};

struct TemplateRecord
{
    std::string key;
    std::string picture;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    std::vector<TemplateAnimation> animations;
};

// The records in the order given; equal keys are written as they are (the reader keeps the first).
std::vector<uint8_t> EncodeTemplates(const std::vector<TemplateRecord>& templates);

// The templates of one world, each key defined once: the game keeps only the first of two equal
// keys, so a second definition would silently lose one screen's art to another's.
class TemplateSet
{
public:
    // Appends `record`; throws std::invalid_argument naming the key when the set has it already.
    void Add(const TemplateRecord& record);
    bool Has(const std::string& key) const { return keys.count(key) != 0; }
    const std::vector<TemplateRecord>& Records() const { return records; }

private:
    std::vector<TemplateRecord> records;
    std::set<std::string> keys;
};

// Writes `bytes` to `path`, creating its folders. False on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace qvtools
