// The start-up loading frame through qvplay on the sample world: the loading animation's frame at
// (545, 475) on opaque black and nothing else, pixel by pixel.
#include "packages/ResourceArchive.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace {

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(LoadingShotTest, StartUpFrameShowsOnlyTheLoadingAnimation)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qv-shot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(std::system((std::string(QV_SAMPLEWORLD) + " " + (dir / "world").string()).c_str()), 0);
    const std::string shot = (dir / "f.png").string();
    ASSERT_EQ(std::system((std::string(QV_QVPLAY) + " --data " + (dir / "world").string() +
                           " --frames 3 --shot 0:" + shot)
                              .c_str()),
              0);

    const std::vector<uint8_t> png = ReadFile(shot);
    const plat::DecodeResult frame = plat::DecodePicture(png.data(), png.size());
    ASSERT_TRUE(frame.ok) << frame.reason;
    ASSERT_EQ(frame.image.width, 800);
    ASSERT_EQ(frame.image.height, 600);

    C_ResourceArchive archive((dir / "world" / "orv").string(), 1);
    const uint8_t* bytes = archive.ReadEntry("./images/loadinganimation-12-2-6.tga");
    ASSERT_NE(bytes, nullptr);
    const plat::DecodeResult picture = plat::DecodePicture(bytes, size_t(archive.EntrySize()));
    ASSERT_TRUE(picture.ok) << picture.reason;
    const int fw = picture.image.width / 2, fh = picture.image.height / 6;

    // Start-up presents three loading frames (the view's first, then two more): frame 2 is last.
    const int n = 2, left = (n % 2) * fw, top = (n / 2) * fh;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            plat::Argb want = 0xFF000000u;
            if (x >= 545 && x < 545 + fw && y >= 475 && y < 475 + fh) {
                const plat::Argb p =
                    picture.image.pixels[size_t(top + y - 475) * picture.image.width + left + x - 545];
                // Over opaque black: each channel times the picture's alpha.
                const uint32_t a = p >> 24;
                auto ch = [&](int s) { return ((((p >> s) & 0xFF) * a + 127) / 255) << s; };
                want = 0xFF000000u | ch(16) | ch(8) | ch(0);
            }
            const plat::Argb got = frame.image.pixels[size_t(y) * 800 + x];
            ASSERT_EQ(got, want) << "pixel " << x << "," << y;
        }
    // The animation is a ring of dots, not a filled square with a label: the frame's corners and
    // its middle stay black, the ring is lit.
    const auto at = [&](int x, int y) { return frame.image.pixels[size_t(475 + y) * 800 + 545 + x]; };
    for (const auto& [x, y] : {std::pair{2, 2}, {fw - 3, 2}, {2, fh - 3}, {fw - 3, fh - 3}, {fw / 2, fh / 2}})
        EXPECT_EQ(at(x, y), 0xFF000000u) << "the loading frame at " << x << "," << y;
    int lit = 0;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) lit += at(x, y) != 0xFF000000u;
    EXPECT_GT(lit, 200) << "the ring's dots";
    EXPECT_LT(lit, fw * fh / 3) << "a loading frame filled like a placeholder";
    fs::remove_all(dir);
}

} // namespace
