#include "PictureWriters.h"
#include "platform/Picture.h"
#include "platform/PictureWrite.h"
#include "platform/image/Decoders.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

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
    {"png16interlaced",
     [](const plat::Image& i) {
         return plat::EncodePng(i, {plat::PngLayout::Colour::Rgba, 16, true});
     },
     true, true},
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
    {"jpegProgressive",
     [](const plat::Image& i) {
         return plat::EncodeJpeg(i, 100, {true, {}});
     },
     false, false},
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
            const bool mayDecode = std::string(f.name).rfind("png", 0) == 0 && len + 12 >= bytes.size();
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

// libjpeg makes up the rows of a JPEG whose data ends early, with or without the end marker after
// it; such a picture is refused instead.
TEST(PictureTest, JpegCutBeforeItsLastScanLineIsRefused)
{
    plat::Image tall{32, 512, {}};
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 32; ++x)
            tall.pixels.push_back(0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y / 2));
    const std::vector<uint8_t> whole = plat::EncodeJpeg(tall, 90);
    ASSERT_GT(whole.size(), 100u);
    auto cut = [&](size_t keep, bool endMarker) {
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
        if (endMarker) bytes.insert(bytes.end(), {0xFF, 0xD9});
        return bytes;
    };
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"cut in half", cut(whole.size() / 2, false), false},
        {"cut in half, then the end marker", cut(whole.size() / 2, true), false},
        {"cut a tenth before the end, then the end marker", cut(whole.size() * 9 / 10, true), false},
        {"cut inside the end marker", cut(whole.size() - 1, false), false},
    };
    for (const Case& c : cases) {
        const plat::DecodeResult r = plat::DecodePicture(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.ok, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_NE(r.reason.find("damaged JPEG"), std::string::npos) << c.what << ": " << r.reason;
        }
    }
}

// A picture of many colours over several blocks of 8 x 8 (and several chroma blocks).
plat::Image Colourful(int width, int height)
{
    plat::Image img{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.pixels.push_back(0xFF000000u | uint32_t(x * 255 / width) << 16 |
                                 uint32_t((x + y) * 97 % 256) << 8 | uint32_t(255 - y * 255 / height));
    return img;
}

// Where each scan of a JPEG lies: from its SOS marker to the marker after its coded data.
struct Span
{
    size_t begin, end;
};
std::vector<Span> JpegScans(const std::vector<uint8_t>& bytes)
{
    std::vector<Span> scans;
    for (size_t at = 2; at + 4 <= bytes.size() && bytes[at] == 0xFF && bytes[at + 1] != 0xD9;) {
        size_t next = at + 2 + (size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
        if (bytes[at + 1] == 0xDA) { // coded data runs up to a marker other than a stuffed 0xFF or a restart
            while (next + 1 < bytes.size() &&
                   !(bytes[next] == 0xFF && bytes[next + 1] != 0 && (bytes[next + 1] & 0xF8) != 0xD0))
                ++next;
            scans.push_back({at, next});
        }
        at = next;
    }
    return scans;
}

std::vector<uint8_t> WithoutScans(const std::vector<uint8_t>& bytes, const std::vector<Span>& scans,
                                  const std::function<bool(size_t)>& drop)
{
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + std::ptrdiff_t(scans[0].begin));
    for (size_t i = 0; i < scans.size(); ++i) {
        const size_t to = i + 1 < scans.size() ? scans[i + 1].begin : bytes.size();
        out.insert(out.end(), bytes.begin() + std::ptrdiff_t(drop(i) ? scans[i].end : scans[i].begin),
                   bytes.begin() + std::ptrdiff_t(to));
    }
    return out;
}

void ExpectDamagedJpeg(const std::vector<uint8_t>& bytes, const std::string& what)
{
    const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
    EXPECT_FALSE(r.ok) << what;
    EXPECT_NE(r.reason.find("damaged JPEG"), std::string::npos) << what << ": " << r.reason;
}

// libjpeg reads a progressive JPEG cut short at the end of a scan (and closed with the end
// marker), or one with a scan taken out, without an error: it makes up the coefficients that
// never came. Such a picture is refused; the whole one gives the pixels of the baseline JPEG of the
// same quality, whose coefficients it holds.
TEST(PictureTest, ProgressiveJpegWithScansMissingIsRefused)
{
    const plat::Image src = Colourful(48, 40);
    const std::vector<uint8_t> baselineBytes = plat::EncodeJpeg(src, 90);
    const plat::DecodeResult baseline = plat::DecodePicture(baselineBytes.data(), baselineBytes.size());
    ASSERT_TRUE(baseline.ok) << baseline.reason;
    const std::vector<uint8_t> whole = plat::EncodeJpeg(src, 90, {true, {}});
    const std::vector<Span> scans = JpegScans(whole);
    ASSERT_EQ(scans.size(), 10u); // libjpeg's standard progression of a colour picture
    const plat::DecodeResult r = plat::DecodePicture(whole.data(), whole.size());
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.image.pixels, baseline.image.pixels);
    for (size_t k = 0; k < scans.size(); ++k) {
        SCOPED_TRACE("scan " + std::to_string(k));
        if (k + 1 < scans.size()) {
            std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(scans[k].end));
            cut.insert(cut.end(), {0xFF, 0xD9});
            ExpectDamagedJpeg(cut, "cut after the scan, then the end marker");
        }
        ExpectDamagedJpeg(WithoutScans(whole, scans, [&](size_t i) { return i == k; }), "the scan taken out");
    }
}

// A component that no scan holds comes out flat grey, in a progressive file and in a sequential
// one of a scan for each component alike; such a picture is refused.
TEST(PictureTest, JpegWithAComponentNeverScannedIsRefused)
{
    const plat::Image src = Colourful(40, 24);
    const std::vector<uint8_t> baselineBytes = plat::EncodeJpeg(src, 85);
    const plat::DecodeResult baseline = plat::DecodePicture(baselineBytes.data(), baselineBytes.size());
    ASSERT_TRUE(baseline.ok) << baseline.reason;
    struct Case
    {
        const char* what;
        std::vector<plat::JpegScan> scans;
    };
    const Case cases[] = {
        {"sequential", {{{0}}, {{1}}, {{2}}}},
        {"progressive", {{{0}, 0, 0}, {{1}, 0, 0}, {{2}, 0, 0}, {{0}, 1, 63}, {{1}, 1, 63}, {{2}, 1, 63}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> whole = plat::EncodeJpeg(src, 85, {false, c.scans});
        const std::vector<Span> scans = JpegScans(whole);
        ASSERT_EQ(scans.size(), c.scans.size());
        const plat::DecodeResult r = plat::DecodePicture(whole.data(), whole.size());
        ASSERT_TRUE(r.ok) << r.reason;
        EXPECT_EQ(r.image.pixels, baseline.image.pixels);
        for (int component = 0; component < 3; ++component)
            ExpectDamagedJpeg(
                WithoutScans(whole, scans, [&](size_t i) { return c.scans[i].components[0] == component; }),
                "component " + std::to_string(component) + " never scanned");
    }
}

// Encoders write about ten scans. Each is a pass over the whole picture, and a file of thousands
// takes minutes to read: one of more than 100 is refused, however sound its progression.
TEST(PictureTest, JpegOfMoreThanAHundredScansIsRefused)
{
    // The DC of every component in one scan, then the AC coefficients of each component in bands.
    auto script = [](int count) {
        std::vector<plat::JpegScan> scans = {{{0, 1, 2}, 0, 0}};
        for (int c = 0; c < 3; ++c) {
            const int bands = (count - 1) / 3 + (c < (count - 1) % 3);
            for (int b = 0; b < bands; ++b) scans.push_back({{c}, 1 + b * 63 / bands, (b + 1) * 63 / bands});
        }
        return scans;
    };
    const plat::Image src = Colourful(24, 16);
    const std::vector<uint8_t> baselineBytes = plat::EncodeJpeg(src, 80);
    const plat::DecodeResult baseline = plat::DecodePicture(baselineBytes.data(), baselineBytes.size());
    ASSERT_TRUE(baseline.ok) << baseline.reason;
    for (int count : {100, 101, 190}) {
        SCOPED_TRACE(count);
        const std::vector<uint8_t> bytes = plat::EncodeJpeg(src, 80, {true, script(count)});
        ASSERT_EQ(JpegScans(bytes).size(), size_t(count));
        const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
        if (count <= 100) {
            ASSERT_TRUE(r.ok) << r.reason;
            EXPECT_EQ(r.image.pixels, baseline.image.pixels);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.reason.find("more than 100 scans"), std::string::npos) << r.reason;
        }
    }
}

// A PNG of any stored layout gives back the values it stores, whatever its bit depth, interlacing,
// colour type and gamma chunks: gamma is not applied, as no other picture format of the game has it.
TEST(PictureTest, PngOfEveryLayoutGivesBackItsStoredValues)
{
    using Colour = plat::PngLayout::Colour;
    // 13 x 11: Adam7's passes all have partial blocks. Colours never black, so that black with
    // alpha 0 can be the transparent colour of a tRNS chunk.
    auto picture = [](auto pixel) {
        plat::Image img{13, 11, {}};
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x) img.pixels.push_back(pixel(x, y));
        return img;
    };
    auto level = [](int x, int y) { return uint32_t(16 + (x * 37 + y * 11) % 240); };
    const plat::Image rgb = picture([&](int x, int y) {
        return 0xFF000000u | level(x, y) << 16 | uint32_t(16 + (y * 53 + x) % 240) << 8 |
               uint32_t(16 + (x * y * 7) % 240);
    });
    const plat::Image rgba = picture([&](int x, int y) {
        return (rgb.pixels[size_t(y * 13 + x)] & 0xFFFFFF) | uint32_t((x * 29 + y * 71) % 256) << 24;
    });
    auto grey = [](uint32_t v, uint32_t a = 0xFF) { return a << 24 | v << 16 | v << 8 | v; };
    const plat::Image greys = picture([&](int x, int y) { return grey(level(x, y)); });
    const plat::Image greyAlpha =
        picture([&](int x, int y) { return grey(level(x, y), uint32_t(x * y * 13 % 256)); });
    // Black and clear on the diagonal.
    const plat::Image keyedRgb =
        picture([&](int x, int y) { return x == y ? 0u : rgb.pixels[size_t(y * 13 + x)]; });
    const plat::Image keyedGrey =
        picture([&](int x, int y) { return x == y ? 0u : greys.pixels[size_t(y * 13 + x)]; });
    auto levels = [&](int depth) {
        const uint32_t top = (1u << depth) - 1;
        return picture([=](int x, int y) { return grey(uint32_t((x + 2 * y) % (top + 1)) * 255 / top); });
    };
    auto palette = [&](int depth, bool translucent) {
        const int n = 1 << depth;
        return picture([=](int x, int y) {
            const uint32_t i = uint32_t((x * 3 + y) % n);
            const uint32_t a = translucent ? (i * 255 / uint32_t(n - 1)) : 0xFF;
            return a << 24 | (i * 67 % 256) << 16 | (255 - i * 5 % 256) << 8 | (i * 131 % 256);
        });
    };
    struct Case
    {
        const char* what;
        plat::Image image;
        plat::PngLayout layout;
    };
    const Case cases[] = {
        {"RGBA 8", rgba, {Colour::Rgba, 8}},
        {"RGBA 8 interlaced", rgba, {Colour::Rgba, 8, true}},
        {"RGBA 16", rgba, {Colour::Rgba, 16}},
        {"RGBA 16 interlaced", rgba, {Colour::Rgba, 16, true}},
        {"RGBA 16 interlaced, sRGB", rgba, {Colour::Rgba, 16, true, 0, true}},
        {"RGB 8", rgb, {Colour::Rgb, 8}},
        {"RGB 8, every row Sub", rgb, {Colour::Rgb, 8, false, 0, false, false, 1}},
        {"RGB 8, every row Up", rgb, {Colour::Rgb, 8, false, 0, false, false, 2}},
        {"RGB 8, every row Average", rgb, {Colour::Rgb, 8, false, 0, false, false, 3}},
        {"RGB 8, every row Paeth", rgb, {Colour::Rgb, 8, false, 0, false, false, 4}},
        {"RGBA 8, every row Sub", rgba, {Colour::Rgba, 8, false, 0, false, false, 1}},
        {"RGBA 8, every row Up", rgba, {Colour::Rgba, 8, false, 0, false, false, 2}},
        {"RGBA 8, every row Average", rgba, {Colour::Rgba, 8, false, 0, false, false, 3}},
        {"RGBA 8, every row Paeth", rgba, {Colour::Rgba, 8, false, 0, false, false, 4}},
        {"RGB 8, linear gAMA", rgb, {Colour::Rgb, 8, false, 1.0}},
        {"RGB 8, gAMA 1/2.2", rgb, {Colour::Rgb, 8, false, 0.45455}},
        {"RGB 8 interlaced, sRGB", rgb, {Colour::Rgb, 8, true, 0, true}},
        {"RGB 16", rgb, {Colour::Rgb, 16}},
        {"RGB 16, gAMA 1/2.2", rgb, {Colour::Rgb, 16, false, 0.45455}},
        {"RGB 16 interlaced, linear gAMA", rgb, {Colour::Rgb, 16, true, 1.0}},
        {"RGB 8, tRNS", keyedRgb, {Colour::Rgb, 8, false, 0, false, true}},
        {"RGB 16 interlaced, tRNS", keyedRgb, {Colour::Rgb, 16, true, 0, false, true}},
        {"grey 8", greys, {Colour::Grey, 8}},
        {"grey 16", greys, {Colour::Grey, 16}},
        {"grey 16 interlaced, gAMA 1/2.2", greys, {Colour::Grey, 16, true, 0.45455}},
        {"grey 8, tRNS", keyedGrey, {Colour::Grey, 8, false, 0, false, true}},
        {"grey 16, tRNS, sRGB", keyedGrey, {Colour::Grey, 16, false, 0, true, true}},
        {"grey 1", levels(1), {Colour::Grey, 1}},
        {"grey 2 interlaced", levels(2), {Colour::Grey, 2, true}},
        {"grey 4, linear gAMA", levels(4), {Colour::Grey, 4, false, 1.0}},
        {"grey and alpha 8", greyAlpha, {Colour::GreyAlpha, 8}},
        {"grey and alpha 16 interlaced", greyAlpha, {Colour::GreyAlpha, 16, true}},
        {"palette 8", palette(8, false), {Colour::Palette, 8}},
        {"palette 4 interlaced, tRNS", palette(4, true), {Colour::Palette, 4, true, 0, false, true}},
        {"palette 2, linear gAMA", palette(2, false), {Colour::Palette, 2, false, 1.0}},
        {"palette 1, tRNS", palette(1, true), {Colour::Palette, 1, false, 0, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes = plat::EncodePng(c.image, c.layout);
        ASSERT_FALSE(bytes.empty());
        const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
        ASSERT_TRUE(r.ok) << r.reason;
        ASSERT_EQ(r.image.width, 13);
        ASSERT_EQ(r.image.height, 11);
        int wrong = 0;
        for (size_t i = 0; i < c.image.pixels.size(); ++i)
            if (r.image.pixels[i] != c.image.pixels[i] && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << i % 13 << ", " << i / 13 << "): " << std::hex
                              << r.image.pixels[i] << " instead of " << c.image.pixels[i];
        EXPECT_EQ(wrong, 0);
    }
}

// The game's own layout (8-bit RGB or RGBA, not interlaced) takes the plain road, which must give
// what libpng gives; every other layout is left to libpng.
TEST(PictureTest, PlainPngRoadTakesTheGamesLayoutAndAgreesWithLibpng)
{
    using Colour = plat::PngLayout::Colour;
    plat::Image img{29, 7, {}};
    for (int i = 0; i < 29 * 7; ++i)
        img.pixels.push_back(uint32_t(i * 2654435761u) | (i % 5 ? 0xFF000000u : 0));
    plat::Image opaque = img;
    for (plat::Argb& p : opaque.pixels) p |= 0xFF000000u;
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool plain;
    };
    const Case cases[] = {
        {"the writers' own", plat::EncodePng(img), true},
        {"RGBA, libpng's filters", plat::EncodePng(img, {Colour::Rgba, 8}), true},
        {"RGB, Paeth", plat::EncodePng(opaque, {Colour::Rgb, 8, false, 0, false, false, 4}), true},
        {"RGB with gAMA and sRGB", plat::EncodePng(opaque, {Colour::Rgb, 8, false, 0.45455, true}), true},
        {"RGBA interlaced", plat::EncodePng(img, {Colour::Rgba, 8, true}), false},
        {"RGBA 16", plat::EncodePng(img, {Colour::Rgba, 16}), false},
        {"grey", plat::EncodePng(opaque, {Colour::Grey, 8}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        const std::optional<plat::DecodeResult> plain =
            plat::image::DecodePlainPng(c.bytes.data(), c.bytes.size());
        const plat::DecodeResult libpng = plat::image::DecodePngWithLibpng(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(libpng.ok) << libpng.reason;
        ASSERT_EQ(plain.has_value(), c.plain);
        if (plain) {
            EXPECT_TRUE(plain->ok);
            EXPECT_EQ(plain->image.pixels, libpng.image.pixels);
        }
    }
}

// Rows of every filter, their bytes made up, unfilter as libpng unfilters them; a row of a filter
// PNG does not have makes the picture damaged.
TEST(PictureTest, PlainPngRoadUnfiltersAsLibpngDoes)
{
    uint32_t seed = 12345;
    auto next = [&] { return static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16); };
    for (bool alpha : {false, true}) {
        const int width = 17, height = 9, stride = width * (alpha ? 4 : 3);
        std::vector<uint8_t> rows;
        for (int y = 0; y < height; ++y) {
            rows.push_back(static_cast<uint8_t>(y % 5)); // every filter, twice or so
            for (int i = 0; i < stride; ++i) rows.push_back(next());
        }
        const std::vector<uint8_t> bytes = plat::EncodePngRows(width, height, alpha, rows);
        const std::optional<plat::DecodeResult> plain =
            plat::image::DecodePlainPng(bytes.data(), bytes.size());
        const plat::DecodeResult libpng = plat::image::DecodePngWithLibpng(bytes.data(), bytes.size());
        ASSERT_TRUE(plain && plain->ok);
        ASSERT_TRUE(libpng.ok) << libpng.reason;
        EXPECT_EQ(plain->image.pixels, libpng.image.pixels) << (alpha ? "RGBA" : "RGB");

        rows[size_t(stride + 1) * 4] = 5; // row 4
        const std::vector<uint8_t> damaged = plat::EncodePngRows(width, height, alpha, rows);
        const plat::DecodeResult r = plat::DecodePicture(damaged.data(), damaged.size());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.reason.find("damaged PNG"), std::string::npos) << r.reason;
    }
}

// Whatever a PNG holds besides the game's rows, the plain road gives a picture only when libpng
// gives the same one: a chunk type that is not four letters, which libpng refuses, and image data
// reaching further back than the window its zlib header names, which zlib refuses and libdeflate
// does not, are left to libpng.
TEST(PictureTest, PlainPngRoadRefusesWhatLibpngRefuses)
{
    // 200 x 60 RGB rows all alike: the compressor reaches one row (601 bytes) back. A 5 x 4 one
    // fits in the smallest window.
    auto rowsOf = [](int width, int height) {
        std::vector<uint8_t> row(1 + size_t(width) * 3);
        for (size_t i = 1; i < row.size(); ++i) row[i] = uint8_t(i * 2654435761u >> 13);
        std::vector<uint8_t> rows;
        for (int y = 0; y < height; ++y) rows.insert(rows.end(), row.begin(), row.end());
        return rows;
    };
    using Type = std::array<uint8_t, 4>;
    auto chunk = [](Type type, bool afterData) {
        plat::PngExtras extras;
        extras.chunks.push_back({type, {1, 2, 3}, afterData});
        return extras;
    };
    auto window = [](int bits) {
        plat::PngExtras extras;
        extras.windowBits = bits;
        return extras;
    };
    struct Case
    {
        const char* what;
        int width, height;
        plat::PngExtras extras;
        bool ok;
    };
    const Case cases[] = {
        {"ancillary chunk", 200, 60, chunk({'q', 'u', 'U', 'x'}, false), true},
        {"digit in the type", 200, 60, chunk({'a', 'b', '1', 'd'}, false), false},
        {"'[' in the type, after the data", 200, 60, chunk({'a', 'b', '[', 'd'}, true), false},
        {"'`' in the type", 200, 60, chunk({'`', 'b', 'c', 'd'}, false), false},
        {"'{' in the type, after the data", 200, 60, chunk({'a', 'b', 'c', '{'}, true), false},
        {"'@' in the type", 200, 60, chunk({'@', 'b', 'c', 'd'}, false), false},
        {"byte 0xE1 in the type", 200, 60, chunk({'a', 0xE1, 'c', 'd'}, false), false},
        {"256-byte window, reached past", 200, 60, window(8), false},
        {"512-byte window, reached past", 200, 60, window(9), false},
        {"1 KiB window", 200, 60, window(10), true},
        {"256-byte window, small picture", 5, 4, window(8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes =
            plat::EncodePngRows(c.width, c.height, false, rowsOf(c.width, c.height), c.extras);
        ASSERT_FALSE(bytes.empty());
        const plat::DecodeResult libpng = plat::image::DecodePngWithLibpng(bytes.data(), bytes.size());
        ASSERT_EQ(libpng.ok, c.ok) << libpng.reason;
        const std::optional<plat::DecodeResult> plain =
            plat::image::DecodePlainPng(bytes.data(), bytes.size());
        if (plain) {
            EXPECT_TRUE(libpng.ok) << "the plain road took what libpng refuses";
            EXPECT_EQ(plain->image.pixels, libpng.image.pixels);
        }
        const plat::DecodeResult r = plat::DecodePicture(bytes.data(), bytes.size());
        EXPECT_EQ(r.ok, c.ok) << r.reason;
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
