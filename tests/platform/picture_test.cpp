#include "PictureWriters.h"
#include "platform/Picture.h"
#include "platform/PictureWrite.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// 4 x 3 picture: distinct colours, a run of equal pixels (for run-length packets), some alpha.
plat::Image Sample()
{
    plat::Image img{4, 3, {}};
    img.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, // top row
                  0xFF102030, 0xFF102030, 0xFF102030, 0x00000000, //
                  0xFFFF00FF, 0x40123456, 0xFFABCDEF, 0xFF000000};
    return img;
}

struct Format
{
    const char* name;
    std::function<std::vector<uint8_t>(const plat::Image&)> encode;
    bool keepsAlpha;
    bool exact;
};

const Format kFormats[] = {
    {"png", [](const plat::Image& i) { return plat::EncodePng(i); }, true, true},
    {"tga32raw",
     [](const plat::Image& i) {
         return qvtools::EncodeTga(i, {32, false, false});
     },
     true, true},
    {"tga32rle",
     [](const plat::Image& i) {
         return qvtools::EncodeTga(i, {32, true, false});
     },
     true, true},
    {"tga24rawTop",
     [](const plat::Image& i) {
         return qvtools::EncodeTga(i, {24, false, true});
     },
     false, true},
    {"tga24rleTop",
     [](const plat::Image& i) {
         return qvtools::EncodeTga(i, {24, true, true});
     },
     false, true},
    {"bmp24", [](const plat::Image& i) { return qvtools::EncodeBmp(i, 24); }, false, true},
    {"bmp32", [](const plat::Image& i) { return qvtools::EncodeBmp(i, 32); }, true, true},
    {"jpeg", [](const plat::Image& i) { return plat::EncodeJpeg(i, 100); }, false, false},
};

TEST(PictureTest, EachFormatDecodesToArgbAtItsOwnSize)
{
    const plat::Image src = Sample();
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        const std::vector<uint8_t> bytes = f.encode(src);
        ASSERT_FALSE(bytes.empty());
        const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
        ASSERT_TRUE(r.ok) << r.reason;
        ASSERT_EQ(r.image.width, 4);
        ASSERT_EQ(r.image.height, 3);
        for (size_t i = 0; i < src.pixels.size(); ++i) {
            const plat::Argb want = f.keepsAlpha ? src.pixels[i] : (src.pixels[i] | 0xFF000000u);
            const plat::Argb got = r.image.pixels[i];
            if (f.exact) {
                EXPECT_EQ(got, want) << "pixel " << i;
            } else {
                EXPECT_EQ(got >> 24, 0xFFu);
            }
        }
    }
}

TEST(PictureTest, JpegKeepsFlatColours)
{
    plat::Image flat{16, 16, std::vector<plat::Argb>(256, 0xFF3366CC)};
    const auto bytes = plat::EncodeJpeg(flat, 95);
    const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
    ASSERT_TRUE(r.ok) << r.reason;
    for (plat::Argb p : r.image.pixels) {
        EXPECT_NEAR(int((p >> 16) & 0xFF), 0x33, 3);
        EXPECT_NEAR(int((p >> 8) & 0xFF), 0x66, 3);
        EXPECT_NEAR(int(p & 0xFF), 0xCC, 3);
    }
}

// Damaged pictures: every truncation and a set of corrupted headers give a reason, never a crash.
TEST(PictureTest, DamagedPicturesAreRefusedWithAReason)
{
    const plat::Image src = Sample();
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        const std::vector<uint8_t> bytes = f.encode(src);
        for (size_t len = 0; len < bytes.size(); ++len) {
            const plat::DecodeResult r = plat::DecodePicture(bytes.data(), len);
            // A PNG cut inside its 12-byte end chunk has all its pixels; every other cut must be
            // refused (a JPEG cut anywhere too, even inside its end marker).
            const bool mayDecode = std::string(f.name) == "png" && len + 12 >= bytes.size();
            if (!r.ok) {
                EXPECT_FALSE(r.reason.empty());
            } else {
                EXPECT_TRUE(mayDecode) << "length " << len;
            }
        }
    }
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto tga = qvtools::EncodeTga(src, {32, true, false});
    auto hugeTga = tga;
    hugeTga[12] = hugeTga[13] = hugeTga[14] = hugeTga[15] = 0xFF; // 65535 x 65535
    auto zeroTga = tga;
    zeroTga[12] = zeroTga[13] = 0;
    auto depthTga = tga;
    depthTga[16] = 16;
    auto bmp = qvtools::EncodeBmp(src, 24);
    auto hugeBmp = bmp;
    hugeBmp[18 + 3] = 0x7F; // width 2^31 - ...
    auto offsetBmp = bmp;
    offsetBmp[10] = offsetBmp[11] = offsetBmp[12] = 0xFF;
    auto rleBmp = bmp;
    rleBmp[30] = 1;
    auto png = plat::EncodePng(src);
    auto crcPng = png;
    crcPng[png.size() / 2] ^= 0x55;
    const Case cases[] = {
        {"huge TGA", hugeTga},     {"empty TGA", zeroTga},    {"16-bit TGA", depthTga},
        {"huge BMP", hugeBmp},     {"BMP offset", offsetBmp}, {"RLE BMP", rleBmp},
        {"PNG corrupted", crcPng}, {"garbage", {1, 2, 3, 4}}, {"JPEG signature only", {0xFF, 0xD8, 0xFF}},
    };
    for (const Case& c : cases) {
        const plat::DecodeResult r = plat::DecodePicture(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.reason.empty()) << c.what;
    }
}

// libjpeg makes up the rows of a JPEG whose data ends early; such a picture is refused instead.
TEST(PictureTest, JpegCutBeforeItsLastScanLineIsRefused)
{
    plat::Image tall{32, 512, {}};
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 32; ++x)
            tall.pixels.push_back(0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y / 2));
    const std::vector<uint8_t> bytes = plat::EncodeJpeg(tall, 90);
    ASSERT_TRUE(plat::DecodePicture(bytes.data(), bytes.size()).ok);
    for (size_t keep : {bytes.size() / 2, bytes.size() - 2}) {
        const plat::DecodeResult r = plat::DecodePicture(bytes.data(), keep);
        EXPECT_FALSE(r.ok) << keep << " of " << bytes.size() << " bytes";
        EXPECT_NE(r.reason.find("damaged JPEG"), std::string::npos) << r.reason;
    }
}

// No picture of the game is larger than 4096 a side: every decoder refuses a larger one before it
// allocates its pixels.
TEST(PictureTest, PicturesLargerThanTheGameUsesAreRefused)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool ok;
    };
    const Case cases[] = {
        {"4096 wide", 4096, 2, true}, {"4097 wide", 4097, 1, false}, {"4097 high", 1, 4097, false}};
    for (const Case& c : cases) {
        const plat::Image img{c.width, c.height,
                              std::vector<plat::Argb>(size_t(c.width) * c.height, 0xFF336699)};
        const std::pair<const char*, std::vector<uint8_t>> encoded[] = {
            {"png", plat::EncodePng(img)},
            {"jpeg", plat::EncodeJpeg(img, 50)},
            {"tga", qvtools::EncodeTga(img, {32, true, false})},
            {"bmp", qvtools::EncodeBmp(img, 24)},
        };
        for (const auto& [format, bytes] : encoded) {
            const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
            EXPECT_EQ(r.ok, c.ok) << c.what << " " << format << ": " << r.reason;
            if (!c.ok) {
                EXPECT_NE(r.reason.find("too large"), std::string::npos) << r.reason;
            }
        }
    }
}

TEST(PictureTest, ColourKeyMakesMatchingPixelsTransparent)
{
    plat::Image img{3, 1, {0xFFFF00FF, 0xFFFF0000, 0x7FFF00FF}};
    plat::ApplyColorKey(img, 0);
    EXPECT_EQ(img.pixels[0], 0xFFFF00FFu);
    plat::ApplyColorKey(img, 0xFFFF00FF);
    EXPECT_EQ(img.pixels, (std::vector<plat::Argb>{0x00000000, 0xFFFF0000, 0x7FFF00FF}));
}

} // namespace
