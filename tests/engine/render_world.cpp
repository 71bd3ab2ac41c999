// The pictures every render test of this program reads, packed once before the tests run.
#include "PictureWorld.h"
#include "platform/PictureWrite.h"

namespace {

// PNG's chunk checksum (CRC-32, ISO 3309) over `size` bytes.
uint32_t Crc32(const uint8_t* bytes, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class PictureEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        using testworld::FlatFrames;
        auto tga = [](const plat::Image& i) { return qvtools::EncodeTga(i, {32, true, false}); };
        auto png = [](const plat::Image& i) { return plat::EncodePng(i); };
        std::vector<uint8_t> damaged = tga(FlatFrames(8, 8, 1, 1));
        damaged.resize(damaged.size() / 2);
        // A few bytes changed inside the pixel data of a whole PNG: its header still holds.
        std::vector<uint8_t> broken = png(FlatFrames(10, 10, 2, 1));
        for (size_t i = broken.size() - 20; i < broken.size() - 16; ++i) broken[i] ^= 0x5A;
        // A whole small PNG whose header claims the largest picture we decode, its checksum right.
        std::vector<uint8_t> huge = png(FlatFrames(6, 2, 3, 2));
        for (size_t at : {16, 20}) {
            huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0x10, huge[at + 3] = 0; // 4096, big-endian
        }
        const uint32_t crc = Crc32(huge.data() + 12, 17);
        for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        testworld::Enter({
            {"loadinganimation-12-2-6.tga", tga(FlatFrames(128, 128, 2, 6))},
            {"x-7-2-3.png", png(FlatFrames(10, 10, 2, 3))},
            {"a-b.png", png(FlatFrames(10, 6, 1, 1))},
            {"a-b-c-d.png", png(FlatFrames(10, 6, 1, 1))},
            {"sub-2/x-3-1.png", png(FlatFrames(5, 4, 3, 1))},
            {"key.png", png({2, 1, {0xFFFF00FF, 0xFFFF0000}})},
            {"white.png", png({10, 10, std::vector<plat::Argb>(100, 0xFFFFFFFF)})},
            {"anim-6-6-1.png", png(FlatFrames(8, 8, 6, 1))},
            {"damaged.tga", damaged},
            {"broken-2-2-1.png", broken},
            {"huge-6-3-2.png", huge},
        });
    }
    void TearDown() override { testworld::Leave(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PictureEnvironment);

} // namespace
