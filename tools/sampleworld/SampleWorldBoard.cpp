// The board's part of the sample world: the town map (the three map files), its ground tiles
// (grass, road, water, and the stops' paving marked with their type), trees and buildings with
// their names on a sign, the pawns' figures and hair, the board's arrows, step counter, destination
// flag and the partners' heads, the board music and the cards' sounds.
#include "SampleWorldBoard.h"
#include "SampleWorld.h"

#include "art/BoardPieces.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "art/Tones.h"
#include "board/MapWriters.h"
#include "media/WaveWriter.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleTownMap.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;
using plat::Image;

// ---- the map's tiles ----

// A 100 x 50 cell diamond of the terrain; neighbouring diamonds meet without a gap.
Image Diamond(Terrain terrain, int seed)
{
    Canvas c(100, 50);
    DiamondTile(c, 0, 0, 100, 50, terrain, seed);
    return c.ToImage();
}

void QueueGround()
{
    Sheet("MAP_GRASS.txt", "map/grass.png", Diamond(Terrain::kGrass, 1), 0, 0);
    Sheet("MAP_ROAD.txt", "map/road.png", Diamond(Terrain::kRoad, 2), 0, 0);
    Sheet("MAP_WATER.txt", "map/water.png", Diamond(Terrain::kWater, 3), 0, 0);

    // The paving of each type of stop, with a medallion of its own colour and number in the middle.
    const Argb colours[5] = {0xFF3A6FD8, 0xFF2E9E48, 0xFFD84A3A, 0xFFE0B020, 0xFFE060B0};
    for (int t = 1; t <= 5; ++t) {
        Canvas c(100, 50);
        DiamondTile(c, 0, 0, 100, 50, Terrain::kPlaza, t);
        c.Ellipse(50, 26, 17, 9);
        c.Fill(0x50000000);
        c.Ellipse(50, 25, 16, 8.5);
        c.Fill(Paint::Radial(46, 22, 18, Shade(colours[t - 1], 0.4), colours[t - 1]), true);
        c.Stroke(Shade(colours[t - 1], -0.55), 1.4);
        c.TextIn(34, 17, 32, 16, std::to_string(t), 14, kWhite, 1, Shade(colours[t - 1], -0.6));
        const std::string name = "map/road" + std::to_string(t) + ".png";
        Sheet("MAP_ROAD_" + std::to_string(t) + ".txt", name, c.ToImage(), 0, 0);
    }

    Canvas tree(30, 44);
    tree.Ellipse(15, 41, 11, 3);
    tree.Fill(0x40000000);
    Tree(tree, 15, 42, 20);
    Sheet("MAP_TREE.txt", "map/tree.png", tree.ToImage(), 35, -12);
}

// A house for each place with its name on a sign across its front; card spots and date-menu spots
// look different.
void QueueBuildings()
{
    for (size_t i = 0; i < sampletown::kPlaceCount; ++i) {
        const sampletown::Place& p = sampletown::kPlaces[i];
        Argb wall = kWalls[i % 6];
        Argb roof = kRoofs[i % 6];
        if (p.kind == sampletown::kCardSpot) {
            wall = 0xFFD8E8FF;
            roof = 0xFF3056B0;
        } else if (p.kind == sampletown::kDateMenu) {
            wall = 0xFFFFE0F0;
            roof = 0xFFD0508C;
        } else if (sampletown::PlaceCellType(i) == 4) {
            roof = 0xFFD09A20;
        }
        Canvas c(120, 96);
        // Its shadow on the ground, the side wall in shade, the front, the roof.
        c.Ellipse(62, 86, 56, 9);
        c.Fill(0x40000000);
        c.Polygon({{96, 34}, {112, 26}, {112, 76}, {96, 84}});
        c.Fill(Shade(wall, -0.25), true);
        c.Stroke(Shade(wall, -0.6), 1);
        c.Rect(10, 34, 86, 50);
        c.Fill(Paint::Vertical(34, 84, Shade(wall, 0.1), Shade(wall, -0.08)), true);
        c.Stroke(Shade(wall, -0.6), 1.2);
        c.Polygon({{2, 36}, {30, 4}, {92, 4}, {116, 28}, {104, 36}});
        c.Fill(Paint::Vertical(4, 36, Shade(roof, 0.25), Shade(roof, -0.15)), true);
        c.Stroke(Shade(roof, -0.55), 1.5);
        // Windows either side of the door.
        for (double wx : {18.0, 74.0}) {
            c.RoundRect(wx, 62, 14, 14, 2);
            c.Fill(kWindow, true);
            c.Stroke(Shade(wall, -0.5), 1);
        }
        c.RoundRect(44, 62, 18, 22, 3);
        c.Fill(Paint::Vertical(62, 84, Shade(kWood, 0.2), kWoodDark), true);
        c.Stroke(kWoodDark, 1);
        Sign(c, 6, 36, 94, 24, p.name, FitHeight(p.name, 86, 22, 18), Shade(roof, -0.25));
        const std::string file = std::string("map/building_") + p.code + ".png";
        // Standing on its cell: the front's foot on the diamond's lower half.
        Sheet(sampletown::BuildingKey(i), file, c.ToImage(), -10, -56);
        // The event sign of the cell (not drawn by the board).
        Template("MAP_4_" + std::string(p.code).substr(0, 4) + ".txt", "map/sign-1-1-1.png", 40, 10);
    }
    // The streets' and the stalls' event signs.
    std::vector<std::string> codes(std::begin(sampletown::kStallCodes), std::end(sampletown::kStallCodes));
    for (const sampletown::District& d : sampletown::kDistricts) codes.push_back(d.code);
    for (const std::string& code : codes) Template("MAP_4_" + code + ".txt", "map/sign-1-1-1.png", 40, 10);
    Canvas sign(20, 20);
    sign.Circle(10, 10, 9);
    sign.Fill(Paint::Radial(8, 7, 12, kLitTop, kLit), true);
    sign.Stroke(kWoodDark, 1.2);
    sign.TextIn(0, 0, 20, 20, "!", 14, kWhite, 1, kWoodDark);
    AddSampleImage("map/sign-1-1-1.png", sign.ToImage());
}

// ---- the pawns ----

// The figure of body n, in the colour of its slot (n mod 4, the palette's kPlayers); kind 1
// (bodies 5-8) wears a skirt. Frames 0-3 stand facing a direction, 4-7 walk that way. The head's
// top lies under the hair picture.
void QueuePawns()
{
    for (int n = 1; n <= 8; ++n) {
        // The figure's point is 14 px left of and 78 px above its cell's box: its feet on the
        // diamond's middle.
        StripSheet(Number("SD_%03d.txt", n), Number("pawn/body%d", n), 8, 48, 72, 40, 42,
                   [&](Canvas& c, int f) {
                       Pawn(c, 24, 62, 64, kPlayers[n % 4], n >= 5, f % 4, f >= 4, kSkins[n % 3]);
                   });
    }
    for (int n = 1; n <= 20; ++n) {
        const Argb hair = kHairs[(n - 1) % 6];
        Canvas c(24, 12);
        // A cap of hair over the head's top; the longer cuts (11-20) with a tail at the side.
        c.MoveTo(1, 12);
        c.CurveTo(0, -2, 24, -2, 23, 12);
        c.CurveTo(18, 8, 6, 8, 1, 12);
        c.Close();
        c.Fill(Paint::Vertical(0, 12, Shade(hair, 0.35), hair), true);
        c.Stroke(Shade(hair, -0.5), 1);
        if (n > 10) {
            c.Ellipse(2.5, 9, 2.5, 3.5);
            c.Fill(hair);
        }
        const std::string file = Number("pawn/hair%d.png", n);
        AddSampleImage(file, c.ToImage());
        // Every facing and walking animation shows the one picture.
        TemplateOfFrames(Number("SH_%03d.txt", n), file, 52, 44, std::vector<int>(8, 0));
    }
}

// ---- the board's signs ----

void QueueSigns()
{
    // Direction arrows on the neighbouring cells: normal, under the mouse, back, back under the mouse.
    const Argb fills[4] = {0xFFFFD040, 0xFFFFF080, 0xFF60A0FF, 0xFFA0D0FF};
    for (int d = 0; d < 4; ++d) {
        const double dx = (d == 0 || d == 2) ? 1 : -1;
        const double dy = (d <= 1) ? 1 : -1;
        const Image img = Strip(4, 40, 40, [&](Canvas& c, int f) {
            // An arrow along the cell's diagonal (flattened as the board is), pointing along (dx, dy).
            c.Save();
            c.Translate(20, 20);
            c.Scale(1, 0.7);
            c.Rotate(std::atan2(dy, dx));
            c.Polygon({{-14, -5}, {2, -5}, {2, -12}, {16, 0}, {2, 12}, {2, 5}, {-14, 5}});
            c.Restore();
            c.Fill(Paint::Vertical(4, 36, Shade(fills[f], 0.3), fills[f]), true);
            c.Stroke(f % 2 ? kWhite : kWoodDark, 2);
        });
        const std::string file = "board/arrow" + std::to_string(d) + "-4-4-1.png";
        Sheet("SA_00" + std::to_string(d) + ".txt", file, img, 30, 5, 4);
    }
    // The board draws the steps left over the sign's middle (one digit at x 366 - 426, two at
    // 334 - 460 on the screen; the sign stands at 260): its words stand either side of them.
    Canvas step(280, 60);
    Sign(step, 2, 4, 276, 52, "", 0, kWood);
    step.Text(40, 18, "剩餘", 24, kWhite, Align::kCentre, 1.5, kWoodDark);
    step.Text(238, 16, "步", 28, kWhite, Align::kCentre, 1.5, kWoodDark);
    Sheet("SD_STEP.txt", "board/step-1-1-1.png", step.ToImage(), 0, 0);
    StripSheet("SD_STEPNUM.txt", "board/stepnum", 10, 60, 70, 0, 0, [](Canvas& c, int n) {
        c.Ellipse(30, 35, 27, 32);
        c.Fill(Paint::Radial(24, 26, 36, kWhite, kPaperDeep), true);
        c.Stroke(kWood, 2.5);
        c.TextIn(0, 0, 60, 70, std::to_string(n), 48, kBad, 2, kWhite);
    });

    // The destination: a flag over its cell, waving.
    AddSampleImage("board/syspos-4-4-1.png", Strip(4, 40, 60, [](Canvas& c, int f) {
                       c.Ellipse(10, 57, 8, 2.5);
                       c.Fill(0x50000000);
                       Flag(c, 10, 58, 56, kBad, "目的地", f / 3.0);
                   }));
    Animated("SYSPOS.txt", "board/syspos-4-4-1.png", 38, -20, 4, 0.2f);

    // The partners' heads over the date places, in a bubble.
    AddSampleImage("board/lvhead-12-12-1.png", Strip(12, 40, 40, [](Canvas& c, int h) {
                       BustBubble(c, 1001 + h, 20, 19, 18, 0xF0FFFFFF, kHeart, 2, 0.19);
                   }));
    for (int h = 0; h < 12; ++h)
        TemplateOfFrames(Number("LVHEAD_%04d.txt", h), "board/lvhead-12-12-1.png", 30, -30, {h});
    // The cards' pictures come with the pawns' part of the sample world.
}

// ---- sounds and profiles ----

void WriteSounds(const std::string& dir)
{
    // The cards' sounds 7001-7030, each a short figure of its own; the board also plays the menu
    // sounds 8001, 8002 and 8007.
    for (int n = 7001; n <= 7030; ++n) {
        const double hz = 300.0 + 20.0 * (n - 7000);
        qvtools::WaveDef layout;
        layout.data = EffectPcm({{hz, 0.05, hz * 1.5, n % 2 ? Wave::kTriangle : Wave::kSquare, 0.4},
                                 {hz * 1.5, 0.08 + (n % 3) * 0.03, 0, Wave::kSine, 0.4}});
        const std::string path = dir + "/sounds/Sound/" + std::to_string(n) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }
    // The board music: a short walking tune, looped by the game.
    WriteMusic(
        dir + "/sounds/Music/1011.mp3",
        MusicLoop({0, 2, 4, 2, 1, 3, 5, 3, 0, 2, 4, 7, 5, 4, 2, -1}, 0.25, 262, Wave::kTriangle, 44100),
        44100);
}

} // namespace

void WriteSampleWorldBoard(const std::string& dir)
{
    const sampletown::TownMap town = sampletown::BuildTownMap();
    if (!qvtools::WriteMapFolder(dir, town.keys, town.cells, town.events))
        throw std::runtime_error("sample world: cannot write data/MapInfo");
    QueueGround();
    QueueBuildings();
    QueuePawns();
    QueueSigns();
    WriteSounds(dir);
}
