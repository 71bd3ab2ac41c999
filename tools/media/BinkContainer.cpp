#include "media/BinkContainer.h"

namespace qvtools {

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
} // namespace

std::vector<uint8_t> BuildBinkContainer(const BinkContainerSpec& spec)
{
    // Eleven header words (signature, size, frames, largest frame, one unused, width, height, frame
    // rate as a fraction, video flags, sound tracks), then one index word per frame.
    const uint32_t headerBytes = 4 * 11 + 4 * static_cast<uint32_t>(spec.frames);
    const uint32_t total = headerBytes + static_cast<uint32_t>(spec.frames * spec.frameBytes);
    std::vector<uint8_t> out = {'B', 'I', 'K', 'i'};
    PutU32(out, total - 8);
    PutU32(out, static_cast<uint32_t>(spec.frames));
    PutU32(out, static_cast<uint32_t>(spec.frameBytes));
    PutU32(out, 0);
    PutU32(out, static_cast<uint32_t>(spec.width));
    PutU32(out, static_cast<uint32_t>(spec.height));
    PutU32(out, static_cast<uint32_t>(spec.fps));
    PutU32(out, 1);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int i = 0; i < spec.frames; ++i) // the first frame is a key frame (bit 0)
        PutU32(out, (headerBytes + static_cast<uint32_t>(i * spec.frameBytes)) | (i == 0 ? 1u : 0u));
    for (int i = 0; i < spec.frames * spec.frameBytes; ++i) out.push_back(static_cast<uint8_t>(i * 7));
    return out;
}

} // namespace qvtools
