// The window's icon file: the installed icon is read whole; a file that is missing, empty, too large
// or damaged gives no icon (and a reason), never a crash or a part of a picture.
#include "TempDir.h"
#include "platform/PictureWrite.h"
#include "platform/WindowIcon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> IconPng()
{
    plat::Image image{64, 64, std::vector<plat::Argb>(64 * 64, 0xFF336699)};
    image.pixels[0] = 0x00000000; // a transparent corner, as the drawn icon has
    return plat::EncodePng(image);
}

TEST(WindowIcon, TheInstalledIconIsReadWhole)
{
    TempDir dir;
    Write(dir / "icon.png", IconPng());
    const plat::DecodeResult icon = plat::ReadIconFile(dir / "icon.png");
    ASSERT_TRUE(icon.ok) << icon.reason;
    EXPECT_EQ(icon.image.width, 64);
    EXPECT_EQ(icon.image.height, 64);
    EXPECT_EQ(icon.image.pixels[1], 0xFF336699u);
    EXPECT_EQ(icon.image.pixels[0] >> 24, 0u);
}

TEST(WindowIcon, AFileThatIsNoIconGivesNone)
{
    TempDir dir;
    const std::vector<uint8_t> png = IconPng();
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"not a picture", std::vector<uint8_t>(300, 0x5A)},
        {"larger than an icon", std::vector<uint8_t>((1 << 20) + 1, 0)},
    };
    for (const Case& c : cases) {
        Write(dir / "icon.png", c.bytes);
        const plat::DecodeResult icon = plat::ReadIconFile(dir / "icon.png");
        EXPECT_FALSE(icon.ok) << c.what;
        EXPECT_FALSE(icon.reason.empty()) << c.what;
        EXPECT_TRUE(icon.image.pixels.empty()) << c.what;
    }
    EXPECT_FALSE(plat::ReadIconFile(dir / "missing.png").ok);
    EXPECT_FALSE(plat::ReadIconFile(dir.Path()).ok);
}

} // namespace
