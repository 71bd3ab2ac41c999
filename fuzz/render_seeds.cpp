// Writes the starting corpus of the picture, template and frame-grid fuzz targets with the
// project's writers: qv_render_fuzz_seeds KIND DIR
//   (KIND: png, jpeg, tga, bmp, png_roads, template, sprite_grid)
#include "PictureDatabase.h"
#include "PictureWriters.h"
#include "TemplateWriter.h"
#include "platform/PictureWrite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pictures of a few shapes: tiny, odd-sized (several JPEG blocks, padded BMP rows), with and
// without transparency.
std::vector<plat::Image> Pictures()
{
    std::vector<plat::Image> out;
    plat::Image small{5, 3, {}};
    for (int i = 0; i < 15; ++i)
        small.pixels.push_back(0xFF000000u | uint32_t(i * 0x111111) | (i % 3 == 0 ? 0x7F : 0));
    small.pixels[4] = 0x00000000;
    out.push_back(small);
    out.push_back({1, 1, {0xFFFF00FF}});
    plat::Image odd{33, 17, {}};
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x)
            odd.pixels.push_back(0xFF000000u | uint32_t(x * 7) << 16 | uint32_t(y * 15) << 8);
    out.push_back(odd);
    plat::Image faded{16, 16, {}};
    for (int i = 0; i < 256; ++i) faded.pixels.push_back(uint32_t(i) << 24 | 0x00336699u);
    out.push_back(faded);
    return out;
}

std::vector<qvtools::TemplateRecord> Templates(int which)
{
    switch (which) {
    case 0:
        return {{"MNU_1_0.txt", "menu01/title-2-2-1.tga", 3, -4, {{0, 1, 0.1f}}},
                {"C_0001.txt", "c.png", 0, 0, {}}};
    case 1:
        return {};
    case 2: {
        qvtools::TemplateRecord all{"SCN_SE_0001.txt", "scene/se-64-8-8.tga", -16, -8, {}};
        for (int a = 0; a < 64; ++a) all.animations.push_back({a, a, 0.05f * float(a % 5)});
        return {all};
    }
    case 3: {
        std::vector<qvtools::TemplateRecord> menu;
        for (int m = 1; m <= 12; ++m)
            menu.push_back({"MNU_" + std::to_string(m) + "_" + std::to_string(m % 3) + ".txt",
                            "menu" + std::to_string(m) + "/sheet-4-2-2.tga",
                            m,
                            -m,
                            {{0, 3, 0.1f}, {2, 2, 0.0f}}});
        return menu;
    }
    default: // the same key twice: the first stays
        return {{"MOUSE.txt", "pointer-11-11-1.png", 0, 0, {{0, 10, 0.2f}}},
                {"MOUSE.txt", "other.png", 1, 1, {}}};
    }
}

bool Write(const std::string& dir, size_t i, const std::vector<uint8_t>& bytes)
{
    return qvtools::WriteBytes(dir + "/seed-" + std::to_string(i), bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_render_fuzz_seeds KIND DIR\n");
        return 2;
    }
    const std::string kind = argv[1], dir = argv[2];
    std::vector<std::vector<uint8_t>> seeds;
    for (const plat::Image& img : Pictures()) {
        if (kind == "png") {
            seeds.push_back(plat::EncodePng(img));
            // The stored layouts other writers make: every colour type, 16-bit and packed samples,
            // Adam7, gamma chunks, tRNS. A picture that does not fit a layout gives no seed.
            using Colour = plat::PngLayout::Colour;
            const plat::PngLayout layouts[] = {
                {Colour::Rgba, 16, true},
                {Colour::Rgb, 16, false, 1.0},
                {Colour::Rgb, 8, true, 0, true},
                {Colour::GreyAlpha, 16, true, 0.45455},
                {Colour::Grey, 4},
                {Colour::Palette, 8, true, 0, false, true},
                {Colour::Palette, 2},
                {Colour::Grey, 8, false, 0, false, true},
            };
            for (const plat::PngLayout& layout : layouts)
                if (std::vector<uint8_t> bytes = plat::EncodePng(img, layout); !bytes.empty())
                    seeds.push_back(std::move(bytes));
        }
        if (kind == "jpeg") {
            seeds.push_back(plat::EncodeJpeg(img, 60 + 10 * int(seeds.size() / 3)));
            // libjpeg's standard progression, and one scan for each component's DC and AC.
            seeds.push_back(plat::EncodeJpeg(img, 75, {true, {}}));
            seeds.push_back(plat::EncodeJpeg(
                img, 75,
                {true, {{{0}, 0, 0}, {{1}, 0, 0}, {{2}, 0, 0}, {{0}, 1, 63}, {{1}, 1, 63}, {{2}, 1, 63}}}));
        }
        if (kind == "tga") {
            seeds.push_back(qvtools::EncodeTga(img, {32, true, false}));
            seeds.push_back(qvtools::EncodeTga(img, {24, false, true}));
        }
        if (kind == "bmp") seeds.push_back(qvtools::EncodeBmp(img, seeds.size() % 2 ? 32 : 24));
    }
    if (kind == "png_roads") {
        // Width 5, height 4, RGB then RGBA: rows of each filter; a row of filter 5.
        for (uint8_t alpha : {0, 1})
            for (uint8_t filter = 0; filter <= 5; ++filter)
                seeds.push_back({4, 3, alpha, filter, 0x10, 0x80, 0xF0, 0x33, 0x01, 0xFE, filter, 0x7F});
        // 40 x 30 RGB: an ancillary chunk before the image data; a chunk type with a digit after it;
        // a 256-byte window.
        seeds.push_back({39, 29, 2, 'q', 'u', 'U', 'x', 3, 1, 2, 3, 0, 0x10, 0x80, 0xF0});
        seeds.push_back({39, 29, 6, 'a', 'b', '1', 'd', 0, 2, 0x10, 0x80, 0xF0});
        seeds.push_back({39, 29, 7 << 3, 2, 0x10, 0x80, 0xF0, 0x33});
    }
    if (kind == "template")
        for (int i = 0; i < 5; ++i) seeds.push_back(qvtools::EncodeTemplates(Templates(i)));
    if (kind == "sprite_grid") {
        // The names the writers give pictures, as the game passes them.
        std::vector<std::string> names = {"frame-9-3-3.tga", "a-b.png", "a-b-c-d.png", "x-7-2-3.png"};
        for (const qvtools::PictureRequest& p : qvtools::EnginePictures()) names.push_back(p.name);
        for (int i = 0; i < 5; ++i)
            for (const qvtools::TemplateRecord& t : Templates(i)) names.push_back(t.picture);
        for (const std::string& n : names) seeds.emplace_back(n.begin(), n.end());
    }
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!Write(dir, i, seeds[i])) return 1;
    return seeds.empty() ? 1 : 0;
}
