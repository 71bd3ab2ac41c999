// The board's part of the sample world: the town map (the three map files), its ground tiles
// (the stops' roads marked with their type), trees and labelled buildings, the pawns' figures, the board's
// signs, arrows, heads, step counter and card pictures, the board music and the cards' sounds.
#include "SampleWorldBoard.h"
#include "SampleWorld.h"

#include "Placeholder.h"
#include "TextLabel.h"
#include "board/MapWriters.h"
#include "media/WaveWriter.h"
#include "platform/Encoding.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleTownMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using plat::Argb;
using plat::Image;

Image Blank(int w, int h)
{
    return {w, h, std::vector<Argb>(static_cast<size_t>(w) * h, 0)};
}

void Put(Image& img, int x, int y, Argb c)
{
    if (x >= 0 && y >= 0 && x < img.width && y < img.height)
        img.pixels[static_cast<size_t>(y) * img.width + x] = c;
}

void FillRect(Image& img, int x0, int y0, int x1, int y1, Argb c)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Put(img, x, y, c);
}

void FillEllipse(Image& img, double cx, double cy, double rx, double ry, Argb c)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Put(img, x, y, c);
        }
}

// The 100 x 50 cell diamond, with a darker rim; neighbouring diamonds meet without a gap.
Image Diamond(Argb fill, Argb rim, uint32_t seed)
{
    Image img = Blank(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const double d = std::fabs(x + 0.5 - 50) / 50 + std::fabs(y + 0.5 - 25) / 25;
            if (d > 1.0) continue;
            // A little grain so that a screenshot shows the tiles as a surface.
            const uint32_t h =
                (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u) ^ seed;
            Argb c = d > 0.93 ? rim : fill;
            if (h % 7 == 0) c = (c & 0xFF000000) | (((c & 0xFEFEFE) >> 1) + ((c & 0xFCFCFC) >> 2));
            Put(img, x, y, c);
        }
    return img;
}

void QueueTemplate(const std::string& key, const std::string& picture, int offsetX, int offsetY,
                   const std::vector<int>& frames)
{
    qvtools::TemplateRecord record{key, picture, offsetX, offsetY, {}};
    for (int f : frames) record.animations.push_back({f, f, 0.0f});
    AddSampleTemplate(record);
}

std::vector<int> Frames(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

void Label(Image& img, int x, int y, const std::string& text, int height, Argb colour)
{
    qvtools::DrawBig5Text(img, x, y, plat::Utf8ToCp950(text), height, colour);
}

// ---- the map's tiles ----

void QueueGround()
{
    AddSampleImage("map/grass.png", Diamond(0xFF5FA84A, 0xFF4C8C3B, 1));
    AddSampleImage("map/road.png", Diamond(0xFFB8AE98, 0xFF8E8470, 2));
    AddSampleImage("map/water.png", Diamond(0xFF3C74B8, 0xFF2F5E96, 3));
    QueueTemplate("MAP_GRASS.txt", "map/grass.png", 0, 0, {0});
    QueueTemplate("MAP_ROAD.txt", "map/road.png", 0, 0, {0});
    QueueTemplate("MAP_WATER.txt", "map/water.png", 0, 0, {0});

    // The road of each type of stop, with a marker of its own colour and number in the middle.
    const Argb colours[5] = {0xFF3A6FD8, 0xFF2E9E48, 0xFFD84A3A, 0xFFE0B020, 0xFFE060B0};
    for (int t = 1; t <= 5; ++t) {
        Image img = Diamond(0xFFB8AE98, 0xFF8E8470, 2);
        FillEllipse(img, 50, 25, 15, 8, 0xFF202020);
        FillEllipse(img, 50, 25, 13.5, 6.5, colours[t - 1]);
        qvtools::DrawLabel(img, 48, 22, std::to_string(t), 0xFFFFFFFF, 1);
        const std::string name = "map/road" + std::to_string(t) + ".png";
        AddSampleImage(name, img);
        QueueTemplate("MAP_ROAD_" + std::to_string(t) + ".txt", name, 0, 0, {0});
    }

    Image tree = Blank(30, 44);
    FillRect(tree, 13, 30, 17, 44, 0xFF6B4423);
    FillEllipse(tree, 15, 17, 14, 17, 0xFF2E7D32);
    FillEllipse(tree, 12, 13, 6, 6, 0xFF43A047);
    AddSampleImage("map/tree.png", tree);
    QueueTemplate("MAP_TREE.txt", "map/tree.png", 35, -12, {0});
}

// A house for each place, its name on its front; card spots and date-menu spots look different.
void QueueBuildings()
{
    for (size_t i = 0; i < sampletown::kPlaceCount; ++i) {
        const sampletown::Place& p = sampletown::kPlaces[i];
        Argb wall = 0xFFF2E6C8;
        Argb roof = 0xFFB0413E;
        if (p.kind == sampletown::kCardSpot) {
            wall = 0xFFD8E8FF;
            roof = 0xFF3056B0;
        } else if (p.kind == sampletown::kDateMenu) {
            wall = 0xFFFFE0F0;
            roof = 0xFFD0508C;
        } else if (sampletown::PlaceCellType(i) == 4) {
            roof = 0xFFD09A20;
        }
        Image img = Blank(120, 96);
        // Roof, walls, door; the name on a sign across the front.
        for (int y = 0; y < 30; ++y) {
            const int half = 20 + y * 40 / 30;
            FillRect(img, 60 - half, y, 60 + half, y + 1, roof);
        }
        FillRect(img, 8, 30, 112, 84, wall);
        FillRect(img, 8, 30, 112, 32, 0xFF806040);
        FillRect(img, 52, 64, 68, 84, 0xFF7A5230);
        FillRect(img, 4, 36, 116, 60, 0xE0FFFFFF);
        const std::string name = plat::Utf8ToCp950(p.name);
        const int width = qvtools::Big5TextWidth(name, 20);
        Label(img, 60 - width / 2, 38, p.name, 20, 0xFF202020);
        const std::string file = std::string("map/building_") + p.code + ".png";
        AddSampleImage(file, img);
        // Standing on its cell: the front's foot on the diamond's lower half.
        QueueTemplate(sampletown::BuildingKey(i), file, -10, -56, {0});
        // The event sign of the cell (not drawn by the board).
        QueueTemplate("MAP_4_" + std::string(p.code).substr(0, 4) + ".txt", "map/sign-1-1-1.png", 40, 10,
                      {0});
    }
    AddSamplePicture("map/sign-1-1-1.png", 20, 20, "E");
}

// ---- the pawns ----

// The figure of body n, in the colour of its slot (n mod 4: red, yellow, blue, white); kind 1
// (bodies 5-8) wears a skirt. Frames 0-3 stand facing a direction, 4-7 walk that way.
void QueuePawns()
{
    const Argb colours[4] = {0xFFD83030, 0xFFE8C020, 0xFF3060D8, 0xFFF4F4F4};
    const char* names[4] = {"RED", "YELLOW", "BLUE", "WHITE"};
    for (int n = 1; n <= 8; ++n) {
        const Argb c = colours[n % 4];
        Image img = Blank(48 * 8, 72);
        for (int f = 0; f < 8; ++f) {
            const int ox = 48 * f;
            const int bob = f >= 4 ? 2 : 0;
            FillEllipse(img, ox + 24, 62, 16, 6, 0x60000000);
            if (n >= 5)
                for (int y = 34; y < 60; ++y)
                    FillRect(img, ox + 24 - (y - 26) / 2, y - bob, ox + 24 + (y - 26) / 2, y + 1 - bob, c);
            else
                FillRect(img, ox + 13, 34 - bob, ox + 35, 60 - bob, c);
            FillRect(img, ox + 13, 34 - bob, ox + 35, 36 - bob, 0xFF202020);
            FillEllipse(img, ox + 24, 24 - bob, 10, 10, 0xFFF5D0B0);
            // A nose towards the facing direction: right for 0 and 2, left for 1 and 3.
            const int d = f % 4;
            Put(img, ox + (d == 0 || d == 2 ? 33 : 14), 24 - bob, 0xFF000000);
            qvtools::DrawLabel(img, ox + 24 - 3 * static_cast<int>(std::strlen(names[n % 4])), 46 - bob,
                               names[n % 4], n % 4 == 3 ? 0xFF000000 : 0xFFFFFFFF, 1);
        }
        char file[32];
        std::snprintf(file, sizeof file, "pawn/body%d-8-8-1.png", n);
        AddSampleImage(file, img);
        char key[16];
        std::snprintf(key, sizeof key, "SD_%03d.txt", n);
        // The figure's point is 14 px left of and 78 px above its cell's box: its feet on the
        // diamond's middle.
        QueueTemplate(key, file, 40, 42, Frames(8));
    }
    for (int n = 1; n <= 20; ++n) {
        static const Argb kHair[10] = {0xFF3A2A1A, 0xFF6B4423, 0xFFA0522D, 0xFF202020, 0xFFD4A84A,
                                       0xFF8B2E2E, 0xFF4A3A6A, 0xFF7A6A5A, 0xFF2A4A6A, 0xFFB07040};
        Image img = Blank(24, 12);
        FillEllipse(img, 12, 9, 12, 9, kHair[(n - 1) % 10]);
        if (n > 10) FillRect(img, 0, 8, 4, 12, kHair[(n - 1) % 10]);
        char file[32];
        std::snprintf(file, sizeof file, "pawn/hair%d.png", n);
        AddSampleImage(file, img);
        char key[16];
        std::snprintf(key, sizeof key, "SH_%03d.txt", n);
        // Every facing and walking animation shows the one picture.
        QueueTemplate(key, file, 52, 44, std::vector<int>(8, 0));
    }
}

// ---- the board's signs ----

void QueueSigns()
{
    // Direction arrows on the neighbouring cells: normal, under the mouse, back, back under the mouse.
    const Argb fills[4] = {0xFFFFD040, 0xFFFFF080, 0xFF60A0FF, 0xFFA0D0FF};
    for (int d = 0; d < 4; ++d) {
        Image img = Blank(40 * 4, 40);
        const double dx = (d == 0 || d == 2) ? 1 : -1;
        const double dy = (d <= 1) ? 1 : -1;
        for (int f = 0; f < 4; ++f)
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    // A triangle pointing along (dx, dy).
                    const double px = (x + 0.5 - 20) * dx;
                    const double py = (y + 0.5 - 20) * dy;
                    const double along = (px + py) / std::sqrt(2.0);
                    const double across = std::fabs(px - py) / std::sqrt(2.0);
                    if (along > -12 && along < 14 && across < (14 - along) * 0.6)
                        Put(img, 40 * f + x, y, across > (14 - along) * 0.6 - 2 ? 0xFF202020 : fills[f]);
                }
        const std::string file = "board/arrow" + std::to_string(d) + "-4-4-1.png";
        AddSampleImage(file, img);
        QueueTemplate("SA_00" + std::to_string(d) + ".txt", file, 30, 5, Frames(4));
    }
    AddSamplePicture("board/step-1-1-1.png", 280, 60, "STEPS LEFT");
    QueueTemplate("SD_STEP.txt", "board/step-1-1-1.png", 0, 0, {0});
    Image digits = Blank(60 * 10, 70);
    for (int n = 0; n < 10; ++n) {
        FillEllipse(digits, 60 * n + 30, 35, 28, 33, 0xE0FFFFFF);
        qvtools::DrawLabel(digits, 60 * n + 18, 14, std::to_string(n), 0xFFC03020, 5);
    }
    AddSampleImage("board/stepnum-10-10-1.png", digits);
    QueueTemplate("SD_STEPNUM.txt", "board/stepnum-10-10-1.png", 0, 0, Frames(10));

    // The destination: a flag over its cell.
    Image flag = Blank(40 * 4, 60);
    for (int f = 0; f < 4; ++f) {
        FillRect(flag, 40 * f + 8, 4, 40 * f + 11, 60, 0xFF404040);
        for (int y = 4; y < 24; ++y)
            FillRect(flag, 40 * f + 11, y, 40 * f + 34 - f % 2 * 2, y + 1, 0xFFE02020);
        qvtools::DrawLabel(flag, 40 * f + 13, 10, "GO", 0xFFFFFFFF, 1);
    }
    AddSampleImage("board/syspos-4-4-1.png", flag);
    qvtools::TemplateRecord sign{"SYSPOS.txt", "board/syspos-4-4-1.png", 38, -20, {{0, 3, 0.2f}}};
    AddSampleTemplate(sign);

    // The partners' heads over the date places.
    AddSamplePicture("board/lvhead-12-12-1.png", 40, 40, "LV");
    for (int h = 0; h < 12; ++h) {
        char key[24];
        std::snprintf(key, sizeof key, "LVHEAD_%04d.txt", h);
        QueueTemplate(key, "board/lvhead-12-12-1.png", 30, -30, {h});
    }
    // The cards' pictures come with the pawns' part of the sample world.
}

// ---- sounds and profiles ----

void WriteSounds(const std::string& dir)
{
    // The cards' sounds 7001-7030; the board also plays the menu sounds 8001, 8002 and 8007.
    for (int n = 7001; n <= 7030; ++n) {
        qvtools::WaveDef layout;
        layout.data = qvtools::SinePcm(2205, 300.0 + 20.0 * (n - 7000), 7000);
        const std::string path = dir + "/sounds/Sound/" + std::to_string(n) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }
    // The board music: a short walking tune, looped by the game.
    std::vector<int16_t> tune;
    const double notes[8] = {262, 330, 392, 330, 294, 349, 440, 349};
    for (double hz : notes) {
        auto note = qvtools::SineSamples(44100 / 4, 44100, 2, hz, 5000);
        tune.insert(tune.end(), note.begin(), note.end());
    }
    const std::string music = dir + "/sounds/Music/" + "1011.mp3";
    std::string error;
    qvtools::WriteBytes(music, {});
    if (!plat::WriteMp3(music, tune, 44100, 2, 96, &error))
        throw std::runtime_error("sample world: " + music + ": " + error);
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
