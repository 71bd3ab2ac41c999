// Writes a starting corpus for the picture and template fuzz targets: render_seeds KIND DIR.
#include "PictureWriters.h"
#include "TemplateWriter.h"
#include "platform/PictureWrite.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const std::string kind = argv[1], dir = argv[2];
    plat::Image img{5, 3, {}};
    for (int i = 0; i < 15; ++i)
        img.pixels.push_back(0xFF000000u | uint32_t(i * 0x111111) | (i % 3 == 0 ? 0x7F : 0));
    img.pixels[4] = 0x00000000;
    std::vector<std::vector<uint8_t>> seeds;
    if (kind == "png") seeds = {plat::EncodePng(img)};
    if (kind == "jpeg") seeds = {plat::EncodeJpeg(img, 80)};
    if (kind == "tga")
        seeds = {qvtools::EncodeTga(img, {32, true, false}), qvtools::EncodeTga(img, {24, false, true}),
                 qvtools::EncodeTga(img, {24, true, true})};
    if (kind == "bmp") seeds = {qvtools::EncodeBmp(img, 24), qvtools::EncodeBmp(img, 32)};
    if (kind == "template")
        seeds = {qvtools::EncodeTemplates({{"MNU_1_0.txt", "menu01/title-2-2-1.tga", 3, -4, {{0, 1, 0.1f}}},
                                           {"C_0001.txt", "c.png", 0, 0, {}}})};
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!qvtools::WriteBytes(dir + "/seed" + std::to_string(i), seeds[i])) return 1;
    return seeds.empty() ? 1 : 0;
}
