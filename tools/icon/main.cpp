// qv-icon SIZE FILE.png: draws the game's icon, a square of SIZE pixels: a piece of the town board
// (a rhombus of cells with a street) under the step egg, on a warm rounded tile. The installed
// icons of every size are drawn by it at build time.
#include "PictureWriters.h"
#include "art/Canvas.h"
#include "art/Palette.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace qvart;
namespace pal = qvart::palette;

plat::Image DrawIcon(int size)
{
    Canvas c(size, size);
    const double s = size / 256.0;
    c.Scale(s, s);
    // The tile: warm paper with a wooden rim, a little in from the edges as icon themes expect.
    c.RoundRect(12, 12, 232, 232, 44);
    c.Fill(Paint::Vertical(12, 244, 0xFFFFF6E4, pal::kPaperDeep), true);
    c.Stroke(pal::kWood, 8);
    // The board: a rhombus of grass, split into cells, with a road through it.
    const auto rhombus = [&c](double cx, double cy, double w, double h) {
        c.Polygon({{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}});
    };
    rhombus(128, 168, 200, 100);
    c.Fill(Paint::Vertical(118, 218, pal::kGrass, pal::kGrassDark));
    for (int i = -1; i <= 1; ++i) {
        c.MoveTo(128 + i * 33 - 50, 168 + i * 16.5 - 25);
        c.LineTo(128 + i * 33 + 50, 168 + i * 16.5 + 25);
    }
    c.Stroke(0x60FFFFFF, 3);
    c.MoveTo(78, 143);
    c.LineTo(178, 193);
    c.Stroke(pal::kRoad, 16);
    // The step egg standing on the board, lit from the top left.
    c.Ellipse(128, 104, 50, 62);
    c.Fill(Paint::Radial(110, 80, 80, pal::kWhite, pal::kGold));
    c.Ellipse(128, 104, 50, 62);
    c.Stroke(pal::kWoodDark, 5);
    // Three dots of the egg's number, readable at every size.
    for (const auto& [x, y] : {std::pair{112.0, 88.0}, std::pair{128.0, 106.0}, std::pair{144.0, 124.0}}) {
        c.Circle(x, y, 8);
        c.Fill(pal::kHeart);
    }
    return c.ToImage();
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: qv-icon SIZE FILE.png (SIZE 16 to 1024)\n");
        return 2;
    }
    const std::vector<uint8_t> png = qvtools::EncodeByName(DrawIcon(size), argv[2]);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        std::fprintf(stderr, "qv-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
