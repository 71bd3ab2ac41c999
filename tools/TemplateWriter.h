#pragma once
// Writer of the sprite template file (data/template/template.bin): a 32-bit count, then per
// template the key and the picture name (each a 32-bit byte count with the NUL, then the bytes),
// the animation count, the offsets and the animations (first frame, last frame, float delay).
#include <cstdint>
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

std::vector<uint8_t> EncodeTemplates(const std::vector<TemplateRecord>& templates);
// Writes `bytes` to `path`, creating its folders. False on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace qvtools
