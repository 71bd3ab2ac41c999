#include "media/BinkContainer.h"

namespace qvtools {

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
} // namespace

std::vector<uint8_t> BuildBinkContainer(const BinkContainerDef& def)
{
    // Eleven header words (signature, size, frames, largest frame, one unused, width, height, frame
    // rate as a fraction, video flags, sound tracks), then one index word per frame.
    const uint32_t headerBytes = 4 * 11 + 4 * static_cast<uint32_t>(def.frames);
    const uint32_t total = headerBytes + static_cast<uint32_t>(def.frames * def.frameBytes);
    std::vector<uint8_t> out = {'B', 'I', 'K', 'i'};
    PutU32(out, total - 8);
    PutU32(out, static_cast<uint32_t>(def.frames));
    PutU32(out, static_cast<uint32_t>(def.frameBytes));
    PutU32(out, 0);
    PutU32(out, static_cast<uint32_t>(def.width));
    PutU32(out, static_cast<uint32_t>(def.height));
    PutU32(out, static_cast<uint32_t>(def.fps));
    PutU32(out, 1);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int i = 0; i < def.frames; ++i) // the first frame is a key frame (bit 0)
        PutU32(out, (headerBytes + static_cast<uint32_t>(i * def.frameBytes)) | (i == 0 ? 1u : 0u));
    for (int i = 0; i < def.frames * def.frameBytes; ++i) out.push_back(static_cast<uint8_t>(i * 7));
    return out;
}

} // namespace qvtools
