// The computer players' part of the sample world: their four profiles (data/ai/AI_0.bin to
// AI_3.bin) and the town mini-map: its backdrop (the town's roads drawn small, the places marked and
// named), the partners' level icons, the players' small and big icons, the destination's icon and
// the region image in "chkhit.dat" that names the places and bounds the town.
#include "SampleWorldComputer.h"
#include "SampleWorld.h"

#include "art/BoardPieces.h"
#include "art/Pieces.h"
#include "board/MapWriters.h"
#include "packwriters/PcxWriter.h"
#include "platform/Encoding.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/PlayerColours.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleTownMap.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace artsheet;
using plat::Argb;
using plat::Image;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kScale = static_cast<float>(2.0 / 15.0);
// Region of the town's ground that names no place (ids above 30 show no hover text).
constexpr uint8_t kTownRegion = 40;

// Four computer profiles: landing weights of the five stop types and the shops (a cost added to a
// route that ends its move there, so a low weight draws a player to those cells), then the chances
// and limits of their cards, dates and rolls. Every profile likes to end a move on a place, a stall
// or a date-menu spot better than on a bare road; profile 0 likes the card stalls best, profile 1
// the clothes and the gifts, profile 2 the cards, and profile 3 shuns type-1 cells altogether (-1 is
// the largest weight there is).
void WriteProfiles(const std::string& dir)
{
    const std::vector<int32_t> profiles[4] = {
        {150, 0, 120, 50, 0, 0, 0, 60, 0, 60, 0, 50, 50, 30, 60, 40, 40, 40, 50, 3, 5, 50, 2},
        {120, 0, 150, 50, 0, 60, 0, 0, 0, 0, 0, 70, 20, 50, 80, 60, 30, 20, 30, 4, 3, 30, 3},
        {150, 20, 150, 50, 0, 0, 0, 100, 0, 100, 0, 40, 60, 80, 40, 20, 60, 60, 70, 2, 8, 70, 1},
        {-1, 0, 100, 50, 0, 50, 0, 50, 0, 0, 0, 60, 40, 20, 70, 50, 50, 50, 40, 3, 6, 40, 2},
    };
    for (int n = 0; n < 4; ++n) {
        const std::string path = dir + "/data/ai/AI_" + std::to_string(n) + ".bin";
        if (!qvtools::WriteAiProfile(path, profiles[n]))
            throw std::runtime_error("sample world: cannot write " + path);
    }
}

// A board cell's box corner on the mini-map.
void MiniPoint(int row, int column, double& x, double& y)
{
    x = (100.0 * column + (row % 2 ? 50 : 0)) * kScale + 4;
    y = 25.0 * row * kScale + 102;
}

void QueueBackground(const sampletown::TownMap& town)
{
    using namespace qvart;
    using namespace qvart::palette;
    Canvas bg(kWidth, kHeight);
    bg.PaintAll(Paint::Vertical(0, kHeight, 0xFF2A4A70, 0xFF1A3050));
    bg.Rect(0, 0, kWidth, 96);
    bg.Fill(Paint::Vertical(0, 96, Shade(kWood, 0.15), kWoodDark));
    // The title at the lower left, below the town: the top band holds the players' names, and the
    // board's status panel stays over its left end while the map is open.
    Sign(bg, 20, 532, 190, 52, "城鎮地圖", 30);
    // The town's cells as small diamonds: water, grass where nothing walks, road where the pawns go.
    const double w = 100 * kScale, h = 50 * kScale;
    for (int i = 0; i < 7200; ++i) {
        const qvtools::MapCell& c = town.cells[static_cast<size_t>(i)];
        double x, y;
        MiniPoint(i / 60, i % 60, x, y);
        const Argb colour = c.keys[0] == sampletown::kWater ? kWater
                            : c.walkable == 1               ? kRoad
                                                            : (i % 7 ? kGrass : kGrassDark);
        bg.Polygon(
            {{x + w / 2, y - 0.3}, {x + w + 0.3, y + h / 2}, {x + w / 2, y + h + 0.3}, {x - 0.3, y + h / 2}});
        bg.Fill(colour);
    }
    for (const sampletown::Place& p : sampletown::kPlaces) {
        double x, y;
        MiniPoint(p.row, p.column, x, y);
        // A little house on the place's cell, its name beside it.
        bg.Polygon({{x + 7, y - 5}, {x + 13, y}, {x + 1, y}});
        bg.Fill(kRoofs[(p.row + p.column) % 6], true);
        bg.Stroke(kWoodDark, 0.8);
        bg.Rect(x + 3, y, 8, 6);
        bg.Fill(kWalls[0], true);
        bg.Stroke(kWoodDark, 0.8);
        bg.Text(x + 14, y - 7, p.name, 12, kWhite, Align::kLeft, 1.2, 0xFF203040);
    }
    Sheet("MAPMAP_BG.txt", "mapmap/bg.png", bg.ToImage(), 0, 0);
}

void QueueIcons()
{
    using namespace qvart;
    using namespace qvart::palette;
    // Partners' level icons 1-12: the partner's head with its number.
    for (int i = 1; i <= 12; ++i) {
        Canvas c(22, 22);
        BustBubble(c, 1000 + i, 11, 11, 10.5, 0xFFFFF0F4, kHeart, 1.5, 0.1);
        c.Text(21, 11, std::to_string(i), 10, kWhite, Align::kRight, 1, kHeart);
        Sheet(Number("MAPMAP_LV_%04d.txt", i), Number("mapmap/lv%02d.png", i), c.ToImage(), -11, 0);
    }
    // By colour slot, as the game names the icons.
    const char* colours[4] = {"RED", "YELLOW", "BLUE", "WHITE"};
    for (int c = 0; c < 4; ++c) {
        // Small: a pin whose point (bottom middle) marks the cell; big: the panel's colour square.
        Canvas pin(24, 36);
        MapPin(pin, 12, 35, 20, kPlayers[c], sampleplayers::kNames[c]);
        char small[40], smallKey[40], big[40], bigKey[40];
        std::snprintf(small, sizeof small, "mapmap/%s_s.png", colours[c]);
        std::snprintf(smallKey, sizeof smallKey, "MAPMAP_%s_S.txt", colours[c]);
        std::snprintf(big, sizeof big, "mapmap/%s_b.png", colours[c]);
        std::snprintf(bigKey, sizeof bigKey, "MAPMAP_%s_B.txt", colours[c]);
        // Pawns on one cell share its point: each colour's pin leans its own way from it, so that
        // pins of a shared cell stand side by side, every one of them in sight.
        constexpr int kLean[4] = {-24, -8, 8, 24};
        Sheet(smallKey, small, pin.ToImage(), kLean[c], 0);
        Canvas square(20, 20);
        square.RoundRect(1, 1, 18, 18, 4);
        square.Fill(Paint::Vertical(0, 20, Shade(kPlayers[c], 0.3), kPlayers[c]), true);
        square.Stroke(Shade(kPlayers[c], -0.6), 1.5);
        square.TextIn(0, 0, 20, 20, sampleplayers::kNames[c], 12, sampleplayers::LabelInk(c));
        Sheet(bigKey, big, square.ToImage(), 0, 0);
    }
    Canvas flag(30, 32);
    Flag(flag, 4, 32, 32, kGood, "", 0.3);
    Star(flag, 14, 8, 4, kWhite);
    Sheet("MAPMAP_SYSPOS.txt", "mapmap/syspos.png", flag.ToImage(), 0, 0);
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
