// The computer players' part of the sample world: their four profiles (data/ai/AI_0.bin to
// AI_3.bin) and the town mini-map: its backdrop (the town's roads drawn small, the places marked and
// named), the partners' level icons, the players' small and big icons, the destination's icon and
// the region image in "chkhit.dat" that names the places and bounds the town.
#include "SampleWorldComputer.h"
#include "SampleWorld.h"

#include "Placeholder.h"
#include "TextLabel.h"
#include "board/MapWriters.h"
#include "packwriters/PcxWriter.h"
#include "platform/Encoding.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleTownMap.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using plat::Argb;
using plat::Image;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kScale = static_cast<float>(2.0 / 15.0);
// Region of the town's ground that names no place (ids above 30 show no hover text).
constexpr uint8_t kTownRegion = 40;

// Four computer profiles: landing weights of the five stop types and the shops, then the chances
// and limits of their cards, dates and rolls. Profile 3 shuns type-1 cells altogether (-1 is the
// largest weight there is).
void WriteProfiles(const std::string& dir)
{
    const std::vector<int32_t> profiles[4] = {
        {0, 50, 100, 0, 200, 300, 0, 300, 0, 300, 0, 50, 50, 30, 60, 40, 40, 40, 50, 3, 5, 50, 2},
        {100, 0, 50, 100, 0, 200, 0, 100, 0, 400, 0, 70, 20, 50, 80, 60, 30, 20, 30, 4, 3, 30, 3},
        {50, 100, 0, 50, 100, 100, 0, 300, 0, 100, 0, 40, 60, 80, 40, 20, 60, 60, 70, 2, 8, 70, 1},
        {-1, 50, 50, 200, 0, 300, 0, 200, 0, 200, 0, 60, 40, 20, 70, 50, 50, 50, 40, 3, 6, 40, 2},
    };
    for (int n = 0; n < 4; ++n) {
        const std::string path = dir + "/data/ai/AI_" + std::to_string(n) + ".bin";
        if (!qvtools::WriteAiProfile(path, profiles[n]))
            throw std::runtime_error("sample world: cannot write " + path);
    }
}

Image Blank(int w, int h, Argb c = 0)
{
    return {w, h, std::vector<Argb>(static_cast<size_t>(w) * h, c)};
}

void FillRect(Image& img, int x0, int y0, int x1, int y1, Argb c)
{
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
            img.pixels[static_cast<size_t>(y) * img.width + x] = c;
}

// A board cell's box corner on the mini-map.
void MiniPoint(int row, int column, double& x, double& y)
{
    x = (100.0 * column + (row % 2 ? 50 : 0)) * kScale + 4;
    y = 25.0 * row * kScale + 102;
}

void QueueTemplate(const std::string& key, const std::string& picture, int dx, int dy)
{
    AddSampleTemplate({key, picture, dx, dy, {{0, 0, 0.0f}}});
}

void QueueBackground(const sampletown::TownMap& town)
{
    Image bg = Blank(kWidth, kHeight, 0xFF1E2A3A);
    FillRect(bg, 0, 0, kWidth, 96, 0xFF2E3E56);
    qvtools::DrawBig5Text(bg, 24, 30, plat::Utf8ToCp950("城鎮地圖"), 24, 0xFFFFFFFF);
    // The town's cells: grass where nothing walks, road where the pawns go.
    for (int i = 0; i < 7200; ++i) {
        const qvtools::MapCell& c = town.cells[static_cast<size_t>(i)];
        double x, y;
        MiniPoint(i / 60, i % 60, x, y);
        const Argb colour = c.walkable == 1 ? 0xFFC8BEA8 : 0xFF4F8F40;
        FillRect(bg, int(x) + 3, int(y) + 1, int(x) + 11, int(y) + 6, colour);
    }
    for (const sampletown::Place& p : sampletown::kPlaces) {
        double x, y;
        MiniPoint(p.row, p.column, x, y);
        FillRect(bg, int(x) + 4, int(y), int(x) + 10, int(y) + 6, 0xFFD04040);
        qvtools::DrawBig5Text(bg, int(x) + 12, int(y) - 6, plat::Utf8ToCp950(p.name), 12, 0xFFFFFFFF);
    }
    AddSampleImage("mapmap/bg.png", bg);
    QueueTemplate("MAPMAP_BG.txt", "mapmap/bg.png", 0, 0);
}

void QueueIcons()
{
    // Partners' level icons: 1-6 and 7-12, a head with its number.
    for (int i = 1; i <= 12; ++i) {
        char key[32], file[40];
        std::snprintf(key, sizeof key, "MAPMAP_LV_%04d.txt", i);
        std::snprintf(file, sizeof file, "mapmap/lv%02d.png", i);
        Image img = Blank(22, 22, 0xFFF0C0D0);
        char label[8];
        std::snprintf(label, sizeof label, "L%d", i);
        qvtools::DrawLabel(img, 2, 7, label, 0xFF000000, 1);
        AddSampleImage(file, img);
        QueueTemplate(key, file, -11, 0);
    }
    const char* colours[4] = {"RED", "YELLOW", "BLUE", "WHITE"};
    const Argb fills[4] = {0xFFE03030, 0xFFE8D030, 0xFF3050E0, 0xFFF4F4F4};
    const char* letters[4] = {"R", "Y", "B", "W"};
    for (int c = 0; c < 4; ++c) {
        // Small: a pin whose point (bottom middle) marks the cell; big: the panel's colour square.
        Image pin = Blank(24, 36);
        FillRect(pin, 2, 0, 22, 24, 0xFF000000);
        FillRect(pin, 4, 2, 20, 22, fills[c]);
        FillRect(pin, 10, 24, 14, 36, 0xFF000000);
        qvtools::DrawLabel(pin, 10, 9, letters[c], 0xFF000000, 1);
        char small[40], smallKey[40], big[40], bigKey[40];
        std::snprintf(small, sizeof small, "mapmap/%s_s.png", colours[c]);
        std::snprintf(smallKey, sizeof smallKey, "MAPMAP_%s_S.txt", colours[c]);
        std::snprintf(big, sizeof big, "mapmap/%s_b.png", colours[c]);
        std::snprintf(bigKey, sizeof bigKey, "MAPMAP_%s_B.txt", colours[c]);
        AddSampleImage(small, pin);
        QueueTemplate(smallKey, small, 0, 0);
        Image square = Blank(20, 20, 0xFF000000);
        FillRect(square, 2, 2, 18, 18, fills[c]);
        qvtools::DrawLabel(square, 8, 7, letters[c], 0xFF000000, 1);
        AddSampleImage(big, square);
        QueueTemplate(bigKey, big, 0, 0);
    }
    Image flag = Blank(30, 32);
    FillRect(flag, 2, 0, 5, 32, 0xFF000000);
    FillRect(flag, 5, 0, 30, 14, 0xFF20C060);
    qvtools::DrawLabel(flag, 9, 4, "GO", 0xFF000000, 1);
    AddSampleImage("mapmap/syspos.png", flag);
    QueueTemplate("MAPMAP_SYSPOS.txt", "mapmap/syspos.png", 0, 0);
}

// Region 40 over the town (the diamond the map is laid out in, as the board's camera knows it),
// place i's region i + 1 over its marker and name.
void QueueRegions()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The region image is read at (board x * scale, board y * scale + 100).
            const double bx = x / kScale, by = (y - 100) / kScale;
            if (std::fabs(bx - 3025) / 3025 + std::fabs(by - 1512.5) / 1512.5 <= 1.0)
                pixels[static_cast<size_t>(y) * kWidth + x] = kTownRegion;
        }
    for (size_t i = 0; i < sampletown::kPlaceCount && i < 30; ++i) {
        double x, y;
        MiniPoint(sampletown::kPlaces[i].row, sampletown::kPlaces[i].column, x, y);
        for (int py = int(y) - 4; py < int(y) + 8; ++py)
            for (int px = int(x); px < int(x) + 40; ++px)
                if (px >= 0 && py >= 0 && px < kWidth && py < kHeight)
                    pixels[static_cast<size_t>(py) * kWidth + px] = static_cast<uint8_t>(i + 1);
    }
    AddSampleHitMap("images\\mapmap\\mappcx.pcx", BuildPcxHitMap(kWidth, kHeight, pixels));
}

} // namespace

void WriteSampleWorldComputer(const std::string& dir)
{
    WriteProfiles(dir);
    QueueBackground(sampletown::BuildTownMap());
    QueueIcons();
    QueueRegions();
}
