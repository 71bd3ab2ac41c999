// Feeds arbitrary files to the video decoder: it must end or refuse them, and never write outside
// the 512 x 512 picture it is given.
#include "MemoryFile.h"
#include "platform/Video.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFile file(data, size);
    if (!file.ok()) return 0;
    auto video = plat::VideoDecoder::Open(file.Path(), false);
    if (!video) return 0;
    constexpr int kPitch = 520;
    constexpr uint32_t kCanary = 0xA5A5A5A5u;
    std::vector<uint32_t> buffer(kPitch * 516, kCanary);
    for (int i = 0; i < 16 && video->DecodeFrame(buffer.data(), kPitch * 4, 512, 512); ++i) {
    }
    for (int y = 0; y < 516; ++y)
        for (int x = 0; x < kPitch; ++x)
            if ((x >= 512 || y >= 512) && buffer[y * kPitch + x] != kCanary) __builtin_trap();
    return 0;
}
