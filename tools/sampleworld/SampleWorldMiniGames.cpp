// The mini-games' part of the sample world: every template and picture the six games draw, the hit
// maps of the two picture games in chkhit.dat, the quiz's question file, and the games' sounds and
// music. Every picture shows what it is (the things to catch and to find, the hands of the duel,
// labels in Big5); they lie one folder deep ("minigameN/"), as the picture archive packs them.
#include "SampleWorld.h"

#include "art/People.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "art/Things.h"
#include "art/Tones.h"
#include "media/WaveWriter.h"
#include "minigames/QuizFile.h"
#include "minigames/QuizWriter.h"
#include "minigames/RegionMaps.h"
#include "platform/Encoding.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/SampleCast.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;

// ---- pictures ----

// "name-N-N-1.png" of N frames in a row ("name.png" of one frame), frame i drawn by draw(canvas, i);
// returns the name.
template <class Draw> std::string Art(const std::string& base, int fw, int fh, int n, Draw draw)
{
    const std::string name = n > 1 ? artsheet::GridName(base, n, n, 1) : base + ".png";
    AddSampleImage(name, Strip(n, fw, fh, draw));
    return name;
}

// Frames of labels on rounded plates in `tint`.
std::string Labels(const std::string& base, int fw, int fh, const std::vector<std::string>& labels, Argb tint)
{
    return Art(base, fw, fh, int(labels.size()), [&](Canvas& c, int i) {
        c.RoundRect(1, 1, fw - 2, fh - 2, std::min(12, fh / 3));
        c.Fill(Paint::Vertical(0, fh, Shade(tint, 0.35), tint), true);
        c.Stroke(Shade(tint, -0.5), 2);
        const std::string& text = labels[size_t(i)];
        c.TextIn(0, 0, fw, fh, text, FitHeight(text, fw - 6, fh, 40), kWhite, 1.5, Shade(tint, -0.55));
    });
}

// Ten digits, 0 to 9.
std::string Digits(const std::string& base, int fw, int fh, Argb colour = kWhite)
{
    return Art(base, fw, fh, 10,
               [&](Canvas& c, int i) { Numeral(c, 0, 0, fw, fh, std::to_string(i), colour); });
}

// A frame the game draws its digits on: a small window with its title in the top-left corner.
std::string Panel(const std::string& base, int fw, int fh, const std::vector<std::string>& titles)
{
    return Art(base, fw, fh, int(titles.size()), [&](Canvas& c, int i) {
        Window(c, 2, 2, fw - 8, fh - 8);
        c.Text(12, 10, titles[size_t(i)], fh >= 90 ? 20 : 16, i == 1 && titles.size() == 2 ? kBad : kInkSoft);
    });
}

std::string Key(int game, int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "G_%d_%03d.txt", game, n);
    return key;
}

// A pointer: a ring with a dot (aim) or a ring turning (wait).
std::string Aim(const std::string& base, int size, int frames)
{
    return Art(base, size, size, frames, [&](Canvas& c, int f) {
        const double r = size / 2.0 - 3;
        c.Circle(size / 2.0, size / 2.0, r);
        c.Stroke(kWhite, 4, true);
        c.Stroke(f == 0 ? kBad : kInkSoft, 2);
        c.Circle(size / 2.0, size / 2.0, 2);
        c.Fill(f == 0 ? kBad : kInkSoft);
    });
}

// What all six games show: the instructions, the prompts, the result panel and digits.
void CommonScreens()
{
    const char* kNames[] = {"", "接禮物", "找東西", "找不同", "快問快答", "比大小", "猜拳對決"};
    const char* kHowTo[] = {"",
                            "用左右鍵或滑鼠移動，接住落下的東西，別被石頭打中。",
                            "在圖裡找出下面列出的十樣東西，用滑鼠點它。",
                            "比較左右兩張圖，點出右圖五個不同的地方。",
                            "按 1 到 4 或用滑鼠選出正確的答案。",
                            "左邊大按 1，一樣大按 2，左邊小按 3。",
                            "一號玩家 Z X C 出拳、W 打、Q 擋；二號玩家 , . / 出拳、O 打、P 擋。"};
    const Thing kIcons[] = {Thing::kStar, Thing::kApple, Thing::kKey,  Thing::kFlower,
                            Thing::kBook, Thing::kCoin,  Thing::kHeart};
    for (int g = 1; g <= 6; ++g) {
        const std::string dir = "minigame" + std::to_string(g) + "/";
        Canvas panel(800, 600);
        Window(panel, 100, 80, 600, 380, "小遊戲說明", 24);
        DrawThing(panel, kIcons[g], 400, 190, 80);
        panel.TextIn(120, 240, 560, 60, kNames[g], 44, kButton, 2, kWhite);
        panel.TextIn(120, 320, 560, 40, kHowTo[g], FitHeight(kHowTo[g], 540, 40, 22), kInk);
        Sheet(Key(g, 1), dir + "instructions.png", panel.ToImage(), 0, 0);
        Template(Key(g, 16), Labels(dir + "startprompt", 256, 48, {"按一下開始"}, kLit), 0, 0);
        Template(Key(g, 17), Labels(dir + "resultprompt", 196, 40, {"按一下繼續"}, kLit), 0, 0);
        Canvas result(520, 320);
        Window(result, 0, 0, 516, 314, g == 6 ? "對決結果" : "成績", 26);
        Sheet(Key(g, 13), dir + "result.png", result.ToImage(), 0, 0);
        Template(Key(g, 14), Digits(dir + "resultdigits", 56, 60, kLit), 0, 0, 10);
    }
    Template("G_1_012.txt", Labels("minigame1/banner", 400, 100, {"準備…", "開始！"}, kHeart), 0, 0, 2);
}

// A calm full-screen place for a game: the sky, and a ground below `horizon`.
plat::Image Backdrop(Daylight light, double horizon, Argb ground, int seed)
{
    Canvas c(800, 600);
    Sky(c, 800, horizon, light, seed);
    Hills(c, 800, horizon, kGrassDark, seed);
    Ground(c, 800, horizon, 600, ground);
    return c.ToImage();
}

// The catcher: a small figure with a basket, standing, walking, catching, or seeing stars.
void Catcher(Canvas& c, int pose)
{
    const double cx = 50, lean = pose == 1 ? 6 : 0;
    c.RoundRect(cx - 18 + lean, 56, 36, 44, 10);
    c.Fill(kPlayers[1], true);
    c.Stroke(Shade(kPlayers[1], -0.5), 1.5);
    c.Rect(cx - 14, 98, 10, 18), c.Rect(cx + 4, 98, 10, 18);
    c.Fill(0xFF4A4A5A);
    c.Save();
    c.Translate(cx - 24 + lean, 8);
    c.Scale(0.4, 0.4);
    FaceBase(c, true, kSkins[0], false);
    FaceEyes(c, pose == 3 ? 3 : pose == 2 ? 1 : 0);
    FaceMouth(c, pose == 3 ? 3 : pose == 2 ? 1 : 0);
    FaceHair(c, 1, true);
    c.Restore();
    // The basket held up (higher while catching).
    const double by = pose == 2 ? 44 : 62;
    c.MoveTo(cx - 34, by), c.LineTo(cx + 34, by), c.LineTo(cx + 26, by + 22), c.LineTo(cx - 26, by + 22),
        c.Close();
    c.Fill(0xFFC89050, true);
    c.Stroke(kWoodDark, 2);
    if (pose == 3)
        for (int i = 0; i < 3; ++i) Star(c, cx - 24 + i * 24, 6, 6);
}

void CatchGame()
{
    const std::string d = "minigame1/";
    Sheet("G_1_003.txt", d + "field.png", Backdrop(Daylight::kDay, 430, kGrass, 11), 0, 0);
    StripSheet("G_1_002.txt", d + "player", 4, 100, 120, 0, 0, Catcher);
    StripSheet("G_1_004.txt", d + "popup", 4, 64, 32, 0, 0, [](Canvas& c, int i) {
        const char* kPoints[] = {"+5", "+10", "+50", "+100"};
        c.TextIn(0, 0, 64, 32, kPoints[i], 24, kGold, 2, kWoodDark);
    });
    const Thing kFalling[] = {Thing::kApple, Thing::kCandy, Thing::kGift, Thing::kStar, Thing::kStone};
    StripSheet("G_1_005.txt", d + "items", 5, 75, 75, 0, 0,
               [&](Canvas& c, int i) { DrawThing(c, kFalling[i], 37.5, 37.5, 62); });
    Template("G_1_006.txt", Panel(d + "timepanel", 170, 110, {"時間", "快一點！"}), 0, 0, 2);
    Template("G_1_007.txt", Digits(d + "timedigits", 40, 50), 0, 0, 10);
    Template("G_1_008.txt", Panel(d + "scorepanel", 240, 70, {"分數"}), 0, 0);
    Template("G_1_009.txt", Digits(d + "scoredigits", 28, 40), 0, 0, 10);
    StripSheet("G_1_010.txt", d + "clouds", 3, 120, 50, 0, 0,
               [](Canvas& c, int i) { Cloud(c, 60, 30, 30 + i * 4); });
    StripSheet("G_1_015.txt", d + "thrower", 2, 100, 100, 0, 0, [](Canvas& c, int i) {
        // Someone riding a cloud along the sky (the game moves the thrower across it at y 65),
        // tossing things down, facing the field.
        Cloud(c, 50, 88, 30);
        c.Save();
        if (i == 1) c.Translate(100, 0), c.Scale(-1, 1);
        c.RoundRect(30, 50, 36, 40, 10);
        c.Fill(kPlayers[0], true);
        c.Stroke(Shade(kPlayers[0], -0.5), 1.5);
        c.Translate(24, 0);
        c.Scale(0.4, 0.4);
        FaceBase(c, false, kSkins[1], false);
        FaceEyes(c, 4);
        FaceMouth(c, 4);
        FaceHair(c, 6, false);
        c.Restore();
        DrawThing(c, Thing::kApple, i == 0 ? 82 : 18, 46, 24);
    });
    StripSheet("G_1_018.txt", d + "direction", 3, 160, 110, 0, 0, [](Canvas& c, int i) {
        Window(c, 2, 2, 152, 102);
        const char* kWords[] = {"站著", "向左", "向右"};
        c.TextIn(0, 12, 160, 30, kWords[i], 20, kInk);
        if (i == 0)
            c.Circle(80, 70, 14), c.Fill(kButton);
        else
            Arrow(c, 45, 45, 70, 50, i == 1 ? 'l' : 'r', kButton);
    });
    // The game's decoration hangs in the sky at (557, 102): a kite on its string, not a tree.
    Template("G_1_019.txt",
             Art(d + "kite", 90, 120, 1,
                 [](Canvas& c, int) {
                     c.MoveTo(45, 78), c.CurveTo(30, 95, 60, 105, 40, 120);
                     c.Stroke(kWoodDark, 1.5);
                     c.Polygon({{45, 6}, {78, 40}, {45, 78}, {12, 40}});
                     c.Fill(Paint::Vertical(6, 78, Shade(kHeart, 0.3), kHeart), true);
                     c.Stroke(Shade(kHeart, -0.5), 2);
                     c.MoveTo(45, 6), c.LineTo(45, 78), c.MoveTo(12, 40), c.LineTo(78, 40);
                     c.Stroke(WithAlpha(kWhite, 0xC0), 1.5);
                 }),
             0, 0);
}

// The ten items of picture n of the find-the-items game, in screen pixels.
qvtools::RegionRect FindItemRect(int n, int k)
{
    const int col = (k - 1) % 5;
    const int row = (k - 1) / 5;
    return {60 + col * 140 + (n * 17) % 40, 70 + row * 230 + (n * 29 + k * 31) % 120, 60, 60, uint8_t(k)};
}

// The differences game's pictures end where its score frame begins (drawn at y 503), so that the
// frame and the row of found icons beneath the pictures cover none of them.
constexpr int kPairHeight = 503;

// The five differences of pair n, in pixels of the right picture, inside its frame.
qvtools::RegionRect DifferenceRect(int n, int k)
{
    const int y = std::min(40 + (k * 151 + n * 53) % 440, kPairHeight - 8 - 40);
    return {30 + (k - 1) * 68 + (n * 13) % 20, y, 40, 40, uint8_t(k)};
}

// What the two picture games share: the cursor (`cursor` pixels, drawn `offset` from its place),
// the found and miss signs, the score and time frames (`timeWidth` wide) and their digits.
void PictureGameSprites(int g, const std::string& d, int cursor, int offset, int timeWidth)
{
    Template(Key(g, 2), Aim(d + "cursor", cursor, 2), offset, offset, 2);
    Template(Key(g, 3),
             Art(d + "found", 70, 70, 1,
                 [](Canvas& c, int) {
                     c.Circle(35, 35, 30);
                     c.Stroke(kWhite, 8, true);
                     c.Stroke(kGood, 5);
                 }),
             0, 0);
    Template(Key(g, 4),
             Art(d + "miss", 70, 70, 1,
                 [](Canvas& c, int) {
                     c.MoveTo(14, 14), c.LineTo(56, 56), c.MoveTo(56, 14), c.LineTo(14, 56);
                     c.Stroke(kWhite, 10, true);
                     c.Stroke(kBad, 6);
                 }),
             0, 0);
    Template(Key(g, 5), Panel(d + "scoreframe", 140, 97, {"分數"}), 0, 0);
    Template(Key(g, 6), Digits(d + "scoredigits", 30, 40), 0, 0, 10);
    Template(Key(g, 7), Panel(d + "timeframe", timeWidth, 62, {"時間"}), 0, 0);
    Template(Key(g, 8), Digits(d + "timedigits", 40, 40), 0, 0, 10);
}

// The things to find, item k of the list.
Thing FindThing(int k)
{
    static constexpr Thing kThings[10] = {Thing::kApple,  Thing::kKey,  Thing::kCup,      Thing::kBook,
                                          Thing::kStar,   Thing::kBell, Thing::kUmbrella, Thing::kFish,
                                          Thing::kFlower, Thing::kClock};
    return kThings[(k - 1) % 10];
}

void FindItemsGame(std::vector<std::pair<std::string, std::string>>& maps)
{
    const std::string d = "minigame2/";
    for (int n = 1; n <= 5; ++n) {
        // A busy room: a wall, shelves, a floor, and the ten things at their places in the hit map.
        Canvas pic(800, 600);
        pic.Rect(0, 0, 800, 600);
        pic.Fill(Paint::Vertical(0, 600, kWalls[n % 6], Shade(kWalls[n % 6], -0.15)));
        for (int y = 150; y < 600; y += 230) {
            pic.Rect(0, y, 800, 14);
            pic.Fill(kWood, true);
            pic.Stroke(kWoodDark, 1.5);
        }
        for (int i = 0; i < 14; ++i) // decoys that are not on the list
            DrawThing(pic, i % 2 ? Thing::kBall : Thing::kCandy, 40 + (i * 131 + n * 37) % 720,
                      40 + (i * 89 + n * 53) % 520, 26);
        std::vector<qvtools::RegionRect> rects;
        for (int k = 1; k <= 10; ++k) {
            const qvtools::RegionRect r = FindItemRect(n, k);
            rects.push_back(r);
            DrawThing(pic, FindThing(k), r.x + r.width / 2.0, r.y + r.height / 2.0, 52);
        }
        pic.Rect(0, 0, 800, 600);
        pic.Stroke(kWoodDark, 6);
        const std::string name = d + "picture" + std::to_string(n) + ".png";
        Sheet("G_2_BG_" + std::to_string(n) + ".txt", name, pic.ToImage(), 0, 0);
        maps.emplace_back("images\\game02\\BG_" + std::to_string(n) + "_DATA.pcx",
                          qvtools::BuildRegionMap(800, 600, rects));
    }
    for (int k = 1; k <= 10; ++k) {
        const std::string item = Art(d + "item" + std::to_string(k), 45, 45, 1, [k](Canvas& c, int) {
            c.RoundRect(1, 1, 43, 43, 8);
            c.Fill(kPaper, true);
            c.Stroke(kWood, 2);
            DrawThing(c, FindThing(k), 22.5, 22.5, 36);
        });
        for (int n = 1; n <= 5; ++n)
            Template("G_2_BG_" + std::to_string(n) + "_ITEM_" + std::to_string(k) + ".txt", item, 0, 0);
    }
    PictureGameSprites(2, d, 50, 0, 132);
    StripSheet("G_2_009.txt", d + "hint", 5, 630, 60, 0, 0, [](Canvas& c, int i) {
        Sign(c, 0, 0, 630, 60, "東西都在第 " + std::to_string(i + 1) + " 張圖裡", 28);
    });
}

void DifferencesGame(std::vector<std::pair<std::string, std::string>>& maps)
{
    const std::string d = "minigame3/";
    static constexpr Thing kLeft[5] = {Thing::kApple, Thing::kFlower, Thing::kStar, Thing::kBall,
                                       Thing::kBell};
    static constexpr Thing kRight[5] = {Thing::kCandy, Thing::kHeart, Thing::kCoin, Thing::kFish,
                                        Thing::kCup};
    // The table the pictures lie on, in the left picture beyond its right edge: the left picture
    // is drawn first, so the table fills the screen behind both pictures while they slide in from
    // either side (from -400 and from 800), and lies under the right one and off the screen once
    // they are in place.
    Canvas table(1200, 600);
    table.Rect(0, 0, 1200, 600);
    table.Fill(Paint::Vertical(0, 600, Shade(kWood, 0.1), Shade(kWood, -0.1)));
    for (int y = 9; y < 600; y += 23) {
        table.MoveTo(0, y), table.LineTo(1200, y + 6 * std::sin(y * 0.7));
        table.Stroke(WithAlpha(kWoodDark, 0x50), 1.5);
    }
    const plat::Image tableTop = table.ToImage();
    for (int n = 1; n <= 61; ++n) {
        // The scene both pictures share: a garden with trees and flowers.
        Canvas base(400, kPairHeight);
        Sky(base, 400, 240, n % 4 == 3 ? Daylight::kDusk : Daylight::kDay, n);
        Hills(base, 400, 240, kGrassDark, n);
        Ground(base, 400, 240, kPairHeight, kGrass);
        for (int i = 0; i < 4; ++i)
            Tree(base, 40 + (i * 97 + n * 23) % 330, 300 + (i * 71 + n * 17) % 180, 70);
        for (int i = 0; i < 10; ++i)
            Flower(base, 20 + (i * 61 + n * 7) % 360, 280 + (i * 97 + n * 11) % 200, 16,
                   kPlayers[(i + n) % 4]);
        base.Rect(0, 0, 400, kPairHeight);
        base.Stroke(kWoodDark, 6);
        const plat::Image shared = base.ToImage();
        // Each difference: a thing in the left picture that is another thing in the right one,
        // drawn only inside its rectangle of the hit map.
        std::vector<qvtools::RegionRect> rects;
        Canvas left(shared), right(shared);
        for (int k = 1; k <= 5; ++k) {
            const qvtools::RegionRect r = DifferenceRect(n, k);
            rects.push_back(r);
            const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
            for (Canvas* c : {&left, &right}) {
                c->Save();
                c->Rect(r.x, r.y, r.width, r.height);
                c->Clip();
                DrawThing(*c, c == &left ? kLeft[(k + n) % 5] : kRight[(k + n) % 5], cx, cy, 34);
                c->Restore();
            }
        }
        const std::string s = std::to_string(n);
        // The picture is opaque: its rows are copied over the table's.
        plat::Image onTable = tableTop;
        const plat::Image picture = left.ToImage();
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.pixels.begin() + y * picture.width, picture.width,
                        onTable.pixels.begin() + y * onTable.width);
        Sheet("G_3_BG_1_" + s + ".txt", d + "pair" + s + "a.png", onTable, 0, 0);
        Sheet("G_3_BG_2_" + s + ".txt", d + "pair" + s + "b.png", right.ToImage(), 0, 0);
        maps.emplace_back("images\\game03\\BG_" + s + "_DATA.pcx", qvtools::BuildRegionMap(400, 600, rects));
    }
    // Drawn 6 pixels up and left of the pointer: the offset centres the 24-pixel picture on it.
    PictureGameSprites(3, d, 24, -6, 110);
    Animated("G_3_009.txt",
             Art(d + "icon", 28, 28, 2,
                 [](Canvas& c, int f) {
                     c.Circle(12, 12, 8);
                     c.Stroke(f ? kLit : kGood, 3);
                     c.MoveTo(18, 18), c.LineTo(25, 25);
                     c.Stroke(f ? kLit : kGood, 4);
                 }),
             0, 0, 2, 0.25f);
}

// A game-show studio: curtains on both sides, a stage floor and spotlights.
plat::Image Studio(Argb curtain)
{
    Canvas c(800, 600);
    c.PaintAll(Paint::Vertical(0, 600, 0xFF2A2050, 0xFF4A3A78));
    for (int i = 0; i < 3; ++i) {
        c.Polygon({{200.0 + i * 200, 0}, {120.0 + i * 200, 600}, {280.0 + i * 200, 600}});
        c.Fill(0x20FFFFC0);
    }
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            const double x = side ? 800 - 30 - i * 26 : 30 + i * 26;
            c.Ellipse(x, 300, 22, 320);
            c.Fill(Shade(curtain, -0.1 * (i % 2)));
        }
    c.Rect(0, 0, 800, 40);
    c.Fill(Shade(curtain, -0.2));
    c.Rect(0, 470, 800, 130);
    c.Fill(Paint::Vertical(470, 600, 0xFFB07850, 0xFF704828));
    return c.ToImage();
}

// "Right" and "wrong" stamps: a ring or a cross with the word.
std::string Stamp(const std::string& base, int w, int h, bool right)
{
    return Art(base, w, h, 1, [&](Canvas& c, int) {
        const Argb colour = right ? kGood : kBad;
        c.RoundRect(2, 2, w - 4, h - 4, h / 3.0);
        c.Fill(WithAlpha(kWhite, 0xE0), true);
        c.Stroke(colour, 3);
        const double r = h / 2.0 - 8;
        if (right) {
            c.Circle(h / 2.0 + 2, h / 2.0, r);
            c.Stroke(colour, 4);
        } else {
            c.MoveTo(10, 10), c.LineTo(h - 6, h - 10), c.MoveTo(h - 6, 10), c.LineTo(10, h - 10);
            c.Stroke(colour, 4);
        }
        c.TextIn(h - 4, 0, w - h, h, right ? "答對" : "答錯", FitHeight("答對", w - h, h, 28), colour);
    });
}

constexpr int kQuizSignSize = 28, kQuizSignX = -18, kQuizSignY = 22;

// The sign of a right or a wrong answer: a ring or a cross on a small disc, which stands beside the
// answer's box (see QuizGame), never over an answer.
std::string QuizSign(const std::string& base, bool right)
{
    return Art(base, kQuizSignSize, kQuizSignSize, 1, [&](Canvas& c, int) {
        const Argb colour = right ? kGood : kBad;
        const double m = kQuizSignSize / 2.0;
        c.Circle(m, m, m - 1.5);
        c.Fill(WithAlpha(kWhite, 0xE8), true);
        c.Stroke(colour, 2.5);
        if (right) {
            c.Circle(m, m, m - 7);
            c.Stroke(colour, 3.5);
        } else {
            c.MoveTo(8, 8), c.LineTo(kQuizSignSize - 8, kQuizSignSize - 8);
            c.MoveTo(kQuizSignSize - 8, 8), c.LineTo(8, kQuizSignSize - 8);
            c.Stroke(colour, 3.5);
        }
    });
}

// The box of answer k (0-3) on the screen. The game writes the answers from (125, 495),
// (415, 495), (125, 530) and (415, 530) in lines 20 px high: each box leaves 10 px before its
// answer and 5 above and below it, and 35 px between the columns, where the sign of a
// right-column answer stands.
struct QuizBox
{
    int x, y, w, h;
};
QuizBox QuizAnswerBox(int k)
{
    return {(k % 2 ? 415 : 125) - 10, (k / 2 ? 530 : 495) - 5, 255, 30};
}

void QuizGame()
{
    const std::string d = "minigame4/";
    Sheet("G_4_018.txt", d + "stage.png", Studio(0xFFC03048), 0, 0);
    // The game draws the sign at (90, 470), (390, 470), (90, 510) or (390, 510) for answers 1 to 4
    // (at the left edge of the answer's box, over its text): the offset puts it left of the box,
    // on the answer's row.
    Template("G_4_003.txt", QuizSign(d + "right", true), kQuizSignX, kQuizSignY);
    Template("G_4_004.txt", QuizSign(d + "wrong", false), kQuizSignX, kQuizSignY);
    Template("G_4_005.txt", Panel(d + "scoreframe", 130, 90, {"分數"}), 0, 0);
    Template("G_4_006.txt", Digits(d + "scoredigits", 30, 40), 0, 0, 10);
    Template("G_4_007.txt", Panel(d + "timeframe", 110, 80, {"時間"}), 0, 0);
    Template("G_4_008.txt", Digits(d + "digits", 40, 50), 0, 0, 10);
    Template(
        "G_4_019.txt",
        Art(d + "title", 400, 60, 1, [](Canvas& c, int) { Sign(c, 0, 0, 400, 60, "快問快答", 40, kHeart); }),
        0, 0);
    Template("G_4_020.txt",
             Art(d + "host", 160, 300, 1,
                 [](Canvas& c, int) {
                     // The host's arm raised with a microphone.
                     c.Polygon({{40, 300}, {90, 300}, {120, 90}, {90, 80}});
                     c.Fill(0xFF303848, true);
                     c.Stroke(kInk, 2);
                     c.Circle(108, 80, 18);
                     c.Fill(kSkins[1], true);
                     c.Stroke(kInk, 1.5);
                     c.Rect(104, 20, 8, 50);
                     c.Fill(0xFF606068);
                     c.Circle(108, 22, 12);
                     c.Fill(0xFF909098);
                 }),
             0, 0);
    Template("G_4_021.txt", Labels(d + "answernow", 200, 40, {"請作答！"}, kLit), 0, 0);
    Canvas board(800, 300);
    board.RoundRect(20, 10, 760, 280, 18);
    board.Fill(Paint::Vertical(10, 290, 0xF0304878, 0xF0182848), true);
    board.Stroke(kGold, 3);
    board.RoundRect(100, 50, 600, 90, 10);
    board.Stroke(0xFF80A0FF, 3);
    for (int k = 0; k < 4; ++k) {
        const QuizBox b = QuizAnswerBox(k);
        board.RoundRect(b.x, b.y - 300, b.w, b.h, 8);
        board.Fill(0x40FFFFFF, true);
        board.Stroke(0x80FFFFFF, 1.5);
        // The answer's key at the box's right end, clear of the answer written from its left.
        board.Text(b.x + b.w - 8, b.y - 300 + (b.h - 20) / 2, std::to_string(k + 1), 20, kGold,
                   Align::kRight);
    }
    Sheet("G_4_022.txt", d + "board.png", board.ToImage(), 0, 0);
    // The highlight over answer k, drawn at (98, 485): frames 0-3 lit (first row), 4-7 pressed
    // (second row); in two rows, as no picture may be wider than 4096.
    Sheet("G_4_027.txt", d + "highlight-8-4-2.png",
          Grid(8, 4, 600, 80,
               [](Canvas& c, int f) {
                   const QuizBox b = QuizAnswerBox(f % 4);
                   c.RoundRect(b.x - 98, b.y - 485, b.w, b.h, 8);
                   c.Fill(f < 4 ? 0x60FFE060 : 0x90FF8000, true);
                   c.Stroke(kLitTop, 2.5);
               }),
          0, 0, 8);
    Template("G_4_030.txt", Art(d + "cursor", 24, 24, 1, [](Canvas& c, int) { Pointer(c, 2, 2, 20); }), 0, 0);
}

// The sums game's robot, 160 x 200: a metal head on a neck, lamp eyes and a grille mouth; hit, its
// eyes are crosses and cream covers its face.
void SumsRobot(Canvas& c, bool hit)
{
    c.Rect(66, 170, 28, 26);
    c.Fill(0xFF7A8290, true);
    c.Stroke(kInk, 2);
    c.MoveTo(80, 40), c.LineTo(80, 14);
    c.Stroke(kInk, 3);
    c.Circle(80, 12, 8);
    c.Fill(hit ? kBad : kGood, true);
    c.Stroke(kInk, 2);
    c.RoundRect(18, 40, 124, 132, 22);
    c.Fill(Paint::Vertical(40, 172, samplecast::kSumsRobotMetal, Shade(samplecast::kSumsRobotMetal, -0.3)),
           true);
    c.Stroke(kInk, 3);
    for (int side = -1; side <= 1; side += 2) {
        const double x = 80 + side * 30;
        if (hit) {
            c.MoveTo(x - 10, 82), c.LineTo(x + 10, 102), c.MoveTo(x + 10, 82), c.LineTo(x - 10, 102);
            c.Stroke(kInk, 4);
        } else {
            c.Circle(x, 92, 14);
            c.Fill(0xFFFFF4A0, true);
            c.Stroke(kInk, 2.5);
        }
    }
    c.RoundRect(46, 126, 68, 24, 6);
    c.Fill(0xFF3A4050, true);
    c.Stroke(kInk, 2);
    for (int i = 1; i < 4; ++i) {
        c.MoveTo(46 + 17 * i, 126), c.LineTo(46 + 17 * i, 150);
        c.Stroke(0xFFB0B8C8, 2);
    }
    if (hit) {
        c.Ellipse(80, 96, 52, 30);
        c.Fill(0xF0FFF8F0); // cream over the face
    }
}

void CompareGame()
{
    const std::string d = "minigame5/";
    Sheet("G_5_018.txt", d + "board.png", Studio(0xFF3070B0), 0, 0);
    Template("G_5_003.txt", Stamp(d + "right", 110, 50, true), 0, 0);
    Template("G_5_004.txt", Stamp(d + "wrong", 110, 50, false), 0, 0);
    Template("G_5_006.txt", Digits(d + "scoredigits", 40, 50), 0, 0, 10);
    Template("G_5_007.txt", Panel(d + "timeframe", 110, 70, {"時間"}), 0, 0);
    Template("G_5_008.txt", Digits(d + "timedigits", 40, 50), 0, 0, 10);
    // The target of the wrong answers is the game's own calculating robot, the same for every
    // player: the game shows one face whoever plays, so it is nobody's.
    for (const auto& [stem, key, hit] :
         {std::tuple{"face", "G_5_020.txt", false}, std::tuple{"hitface", "G_5_021.txt", true}})
        Template(key, Art(d + stem, 160, 200, 1, [h = hit](Canvas& c, int) { SumsRobot(c, h); }), 0, 0);
    StripSheet("G_5_022.txt", d + "glyphs", 13, 50, 70, 0, 0, [](Canvas& c, int i) {
        const char* kSigns[] = {"+", "-", "×"};
        Numeral(c, 0, 0, 50, 70, i < 10 ? std::to_string(i) : std::string(kSigns[i - 10]), kWhite);
    });
    // The buttons' pictures lie where their click areas are (offsets from the draw points).
    const struct
    {
        const char* stem;
        const char* key;
        const char* label;
        int x, y;
    } kButtons[] = {{"bigger", "G_5_023.txt", "1 左邊大", 35, 85},
                    {"equal", "G_5_024.txt", "2 一樣大", 38, 85},
                    {"smaller", "G_5_025.txt", "3 左邊小", 100, 70}};
    for (const auto& b : kButtons)
        StripSheet(b.key, d + b.stem, 3, 170, 110, b.x, b.y, [&](Canvas& c, int f) {
            Button(c, 4, 10, 162, 90, b.label,
                   f == 2   ? ButtonState::kPressed
                   : f == 1 ? ButtonState::kHover
                            : ButtonState::kNormal,
                   28);
        });
    StripSheet("G_5_026.txt", d + "sign", 4, 90, 70, 0, 0, [](Canvas& c, int i) {
        const char* kSigns[] = {"VS", ">", "=", "<"};
        Numeral(c, 0, 0, 90, 70, kSigns[i], i == 0 ? kLit : kGold);
    });
    Template("G_5_027.txt", Digits(d + "number", 25, 35), 0, 0, 10);
    Template("G_5_028.txt",
             Art(d + "pie", 140, 140, 1,
                 [](Canvas& c, int) {
                     c.Ellipse(70, 86, 60, 26);
                     c.Fill(0xFFC08848, true);
                     c.Stroke(kWoodDark, 2);
                     c.Ellipse(70, 74, 54, 26);
                     c.Fill(0xFFFFF8F0, true);
                     c.Stroke(0xFFE0D0C0, 2);
                     c.Circle(70, 62, 9);
                     c.Fill(kBad);
                 }),
             0, 0);
    Animated("G_5_029.txt",
             Art(d + "splat", 120, 90, 2,
                 [](Canvas& c, int f) {
                     for (int i = 0; i < 9; ++i) {
                         const double a = i * 2 * M_PI / 9 + f * 0.3;
                         c.Circle(60 + std::cos(a) * (26 + f * 8), 45 + std::sin(a) * (18 + f * 6),
                                  10 - f * 2);
                     }
                     c.Circle(60, 45, 26);
                     c.Fill(0xF0FFF8F0);
                 }),
             0, 0, 2, 0.1f);
    Template("G_5_030.txt", Art(d + "cursor", 24, 24, 1, [](Canvas& c, int) { Pointer(c, 2, 2, 20); }), 0, 0);
}

// A duellist in one of the poses: standing, showing a hand, hitting, hurt, blocking; the second
// player faces the other way.
void Duellist(Canvas& c, int player, int pose)
{
    c.Save();
    if (player == 2) c.Translate(340, 0), c.Scale(-1, 1);
    const Argb colour = kPlayers[player - 1];
    const double cx = 150, lean = pose == 3 ? 30 : pose == 4 ? -24 : 0;
    c.RoundRect(cx - 45 + lean, 130, 90, 150, 24);
    c.Fill(colour, true);
    c.Stroke(Shade(colour, -0.5), 2);
    // The front arm: forward to show or hit, up to block.
    const double hx = pose == 1 ? cx + 110 : pose == 3 ? cx + 150 : pose == 5 ? cx + 70 : cx + 50;
    const double hy = pose == 5 ? 90 : pose == 1 ? 170 : 190;
    c.MoveTo(cx + 20 + lean, 160), c.LineTo(hx, hy);
    c.Stroke(Shade(colour, -0.2), 22);
    c.Circle(hx, hy, 18);
    c.Fill(kSkins[1], true);
    c.Stroke(kInk, 1.5);
    if (pose == 5) {
        c.RoundRect(hx - 10, hy - 50, 20, 100, 8);
        c.Fill(0xFFB0B8C8, true); // a shield
        c.Stroke(kInk, 2);
    }
    c.Save();
    c.Translate(cx - 60 + lean, 20);
    FaceBase(c, player == 1, kSkins[0], false);
    FaceEyes(c, pose == 4 ? 3 : pose == 3 ? 3 : 0);
    FaceMouth(c, pose == 4 ? 3 : pose == 3 ? 4 : 0);
    FaceHair(c, player == 1 ? 1 : 6, player == 1);
    c.Restore();
    if (pose == 4)
        for (int i = 0; i < 3; ++i) Star(c, cx - 40 + i * 40, 14, 9);
    c.Restore();
}

void DuelGame()
{
    const std::string d = "minigame6/";
    Sheet("G_6_003.txt", d + "arena.png", Backdrop(Daylight::kDusk, 380, kSand, 6), 0, 0);
    Template("G_6_007.txt", Panel(d + "timeframe", 100, 70, {"時間"}), 0, 0);
    Template("G_6_008.txt", Digits(d + "timedigits", 40, 50), 0, 0, 10);
    Template("G_6_030.txt", Labels(d + "hints", 100, 55, {"一號按鍵", "二號按鍵"}, kButton), 0, 0, 2);
    // The keys: rock, paper, scissors, hit and block, each with its key on it.
    auto keys = [&](const std::string& stem, const std::vector<std::string>& names) {
        return Art(d + stem, 50, 50, 5, [&](Canvas& c, int i) {
            c.RoundRect(2, 2, 46, 46, 8);
            c.Fill(Paint::Vertical(0, 50, kWhite, kPaperDeep), true);
            c.Stroke(kWoodDark, 2);
            if (i < 3)
                DrawHandSign(c, i, 25, 30, 30);
            else
                c.Text(25, 24, i == 3 ? "打" : "擋", 20, i == 3 ? kBad : kButton, Align::kCentre);
            c.Text(5, 3, names[size_t(i)], 14, kInk);
        });
    };
    Template("G_6_031.txt", keys("keys1", {"Z", "X", "C", "W", "Q"}), 0, 0, 5);
    Template("G_6_032.txt", keys("keys2", {",", ".", "/", "O", "P"}), 0, 0, 5);
    const char* kPoses[] = {"stand", "show", "", "hit", "hurt", "block"};
    for (int p = 1; p <= 2; ++p) {
        for (int s = 0; s < 6; ++s) {
            const std::string key = Key(6, 30 + 10 * p + s);
            if (s == 2)
                StripSheet(key, d + "hands" + std::to_string(p), 3, 100, 100, 0, 0, [](Canvas& c, int i) {
                    c.Circle(50, 50, 46);
                    c.Fill(0xC0FFFFFF, true);
                    c.Stroke(kWood, 2);
                    DrawHandSign(c, i, 50, 62, 64);
                });
            else
                Template(key,
                         Art(d + "fighter" + std::to_string(p) + kPoses[s], 340, 300, 1,
                             [p, s](Canvas& c, int) { Duellist(c, p, s); }),
                         0, 0);
        }
        // Health: animation h shows h hearts, 0 none (a knocked-out fighter's).
        StripSheet(Key(6, 36 + 10 * p), d + "health" + std::to_string(p), 11, 190, 30, 0, 0,
                   [](Canvas& c, int h) {
                       c.RoundRect(1, 1, 188, 28, 8);
                       c.Fill(0xA0000000);
                       for (int i = 0; i < 10; ++i)
                           Heart(c, 13 + i * 18.2, 15, 16, i < h ? kHeart : 0xFF706068);
                   });
    }
    Template("G_6_033.txt", Labels(d + "names", 90, 40, {"玩家一", "玩家二", "電腦"}, kWood), 0, 0, 3);
    // The three beats, one word a beat: the standing sign shows the beat's word, and the zooming
    // word (the same beat, the same word in the same letters) shrinks onto it. The game draws the
    // zoom at (355, 295) once it has settled and the sign at (237, 270): the zoom's offset lays its
    // frame on the sign's.
    const std::vector<std::string> kChant = {"剪刀…", "石頭…", "布！"};
    Template("G_6_035.txt", Labels(d + "chant", 326, 60, kChant, kLit), 0, 0, 3);
    StripSheet("G_6_034.txt", d + "chantzoom", 3, 326, 60, 237 - 355, 270 - 295, [&](Canvas& c, int i) {
        const std::string& word = kChant[size_t(i)];
        c.TextIn(0, 0, 326, 60, word, FitHeight(word, 320, 60, 40), kWhite, 1.5, Shade(kLit, -0.55));
    });
    Template("G_6_057.txt",
             Labels(d + "results", 356, 80,
                    {"你贏了！", "你輸了…", "一號玩家勝", "二號玩家勝", "平手", "平手"}, kHeart),
             0, 0, 6);
}

// ---- the quiz ----

std::vector<qvtools::QuizRecord> Questions()
{
    struct Fixed
    {
        const char* question;
        const char* answers[4];
        int correct;
    };
    // "~2;" and "~0;" colour a word of the question.
    static const Fixed kFixed[] = {
        {"一年有幾個~2;月~0;？", {"十個", "十二個", "十四個", "二十個"}, 2},
        {"彩虹通常有幾種顏色？", {"三種", "五種", "七種", "九種"}, 3},
        {"哪一種動物會~3;下蛋~0;？", {"雞", "狗", "貓", "牛"}, 1},
        {"太陽從哪個方向升起？", {"西方", "南方", "北方", "東方"}, 4},
        {"一星期有幾天？", {"五天", "六天", "七天", "八天"}, 3},
        {"水在幾度會結冰？", {"零度", "十度", "五十度", "一百度"}, 1},
        {"哪一個是~1;水果~0;？", {"白菜", "蘋果", "蘿蔔", "豆腐"}, 2},
        {"地球繞著什麼轉？", {"月亮", "火星", "太陽", "星星"}, 3},
        {"熊貓最愛吃什麼？", {"竹子", "魚", "肉", "米飯"}, 1},
        {"鋼琴有幾個鍵？", {"五十二", "六十一", "七十六", "八十八"}, 4},
        {"一天有幾個小時？", {"十二", "二十", "二十四", "三十"}, 3},
        {"哪一種顏色是~4;天空~0;的顏色？", {"紅色", "藍色", "黑色", "綠色"}, 2},
        {"長頸鹿最長的是哪裡？", {"尾巴", "耳朵", "脖子", "眼睛"}, 3},
        {"冬天之後是什麼季節？", {"春天", "夏天", "秋天", "冬天"}, 1},
        {"三角形有幾個角？", {"兩個", "三個", "四個", "五個"}, 2},
        {"蜘蛛有幾隻腳？", {"四隻", "六隻", "八隻", "十隻"}, 3},
        {"哪一樣可以用來~2;寫字~0;？", {"湯匙", "鉛筆", "杯子", "帽子"}, 2},
        {"月亮在什麼時候最容易看到？", {"早上", "中午", "下午", "晚上"}, 4},
        {"蜜蜂會做什麼？", {"蜂蜜", "牛奶", "果汁", "麵包"}, 1},
        {"一打是多少個？", {"六個", "十個", "十二個", "二十個"}, 3},
        {"企鵝住在哪裡比較多？", {"沙漠", "南極", "森林", "草原"}, 2},
        {"哪一個~5;不是~0;交通工具？", {"公車", "火車", "飛機", "書包"}, 4},
        {"正方形有幾條邊？", {"三條", "四條", "五條", "六條"}, 2},
        {"下雨時要帶什麼？", {"雨傘", "扇子", "手套", "圍巾"}, 1},
    };
    std::vector<qvtools::QuizRecord> out;
    for (const Fixed& f : kFixed) {
        qvtools::QuizRecord r;
        r.question = plat::Utf8ToCp950(f.question);
        for (int k = 0; k < 4; ++k) r.answers[k] = plat::Utf8ToCp950(f.answers[k]);
        r.correct = f.correct;
        out.push_back(r);
    }
    // Sums and products, up to the number of questions the quiz reads: the file has no count, and
    // the quiz takes exactly that many records, so a question past them would never be asked. The
    // right answer moves through the four places.
    for (int i = 0; out.size() < size_t{quizfile::kQuestions}; ++i) {
        const int a = 3 + (i * 7) % 17;
        const int b = 2 + (i * 5) % 13;
        const bool times = i % 3 == 2;
        const int value = times ? a * b : a + b;
        qvtools::QuizRecord r;
        r.question = plat::Utf8ToCp950("~2;" + std::to_string(a) + (times ? " 乘 " : " 加 ") +
                                       std::to_string(b) + "~0; 等於多少？");
        r.correct = i % 4 + 1;
        for (int k = 0; k < 4; ++k)
            r.answers[k] = std::to_string(value + (k + 1 - r.correct) * (times ? a : 1));
        out.push_back(r);
    }
    return out;
}

// ---- sounds ----

void Sounds(const std::string& dir)
{
    // Each effect its own short figure: chirps, blips, knocks and buzzes in turn.
    for (int s = 6001; s <= 6020; ++s) {
        const double hz = 330.0 + 40.0 * (s - 6000);
        const Wave wave = s % 4 == 0   ? Wave::kSquare
                          : s % 4 == 1 ? Wave::kTriangle
                          : s % 4 == 2 ? Wave::kSine
                                       : Wave::kNoise;
        qvtools::WaveDef layout;
        layout.data = EffectPcm({{hz, 0.06, hz * (s % 2 ? 1.5 : 0.7), wave, 0.5},
                                 {hz * 1.25, 0.06 + (s % 3) * 0.04, 0, Wave::kSine, 0.4}});
        const std::string path = dir + "/sounds/Sound/" + std::to_string(s) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }
    // The games' music: a short loop each, in its own key and voice.
    const std::vector<int> kTunes[6] = {{0, 2, 4, 2, 0, 4, 7, -1}, {4, 4, 2, 0, 2, 4, 5, -1},
                                        {0, 0, 7, 7, 9, 9, 7, -1}, {7, 4, 5, 2, 4, 0, 2, -1},
                                        {0, 4, 2, 5, 4, 7, 6, 7},  {0, 0, 3, 0, 5, 4, 0, -1}};
    for (int m = 2001; m <= 2006; ++m)
        WriteMusic(dir + "/sounds/Music/" + std::to_string(m) + ".mp3",
                   MusicLoop(kTunes[m - 2001], 0.18, 262.0 * std::pow(2.0, (m - 2001) / 12.0),
                             m % 2 ? Wave::kTriangle : Wave::kSquare, 44100),
                   44100);
}

} // namespace

void WriteSampleWorldMiniGames(const std::string& dir)
{
    CommonScreens();
    CatchGame();
    std::vector<std::pair<std::string, std::string>> maps;
    FindItemsGame(maps);
    DifferencesGame(maps);
    QuizGame();
    CompareGame();
    DuelGame();
    for (const auto& [name, bytes] : maps) AddSampleHitMap(name, bytes);
    if (!qvtools::WriteQuizFile(dir + "/data/g4/G_4_025.bin", Questions()))
        throw std::runtime_error("sample world: cannot write data/g4/G_4_025.bin");
    Sounds(dir);
}
