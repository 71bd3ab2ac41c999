// The scenario stage's part of the sample world: a background for every place of the town and a
// few others (each with its name on a sign), event pictures with their captions, ending pictures,
// and a standing portrait with three poses for every character (and the partners' gift portraits).
#include "SampleCast.h"
#include "SampleStage.h"
#include "SampleTown.h"
#include "SampleWorld.h"

#include "art/People.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "sampleworld/ArtSheets.h"

#include <cmath>
#include <string>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;
using namespace sampletown;
using plat::Image;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// ---- backgrounds ----

// Backgrounds are numbered by the town's places' codes (sampletown::CodeOf), and these few others:
// the dates (each date place's events are the same, so they stand on one picture of their own) and
// the mini-games' announcements and results (played wherever a game was started).
enum Other
{
    kTownSquare = 1,
    kStreet,
    kHome,
    kNightStreet,
    kSeaRoad,
    kDate,
    kGames,
};

constexpr int At(PlaceName place)
{
    return CodeOf(place);
}

// What a place looks like: a building seen from the street, a green place, or a place by the sea.
enum class Setting
{
    kBuilding,
    kGreen,
    kSea,
    kPlaza,
    kShops,
    kHome
};

Setting SettingOf(int n)
{
    switch (n) {
    case At(kShrine):
    case At(kPark):
    case At(kHill):
    case At(kGarden):
    case kDate:
        return Setting::kGreen;
    case kSeaRoad:
    case At(kBeach):
    case At(kHarbour):
        return Setting::kSea;
    case kTownSquare:
    case kGames:
    case At(kDateSquare):
    case At(kFountain):
        return Setting::kPlaza;
    case kStreet:
    case kNightStreet:
    case At(kShoppingStreet):
        return Setting::kShops;
    case kHome:
        return Setting::kHome;
    default:
        return Setting::kBuilding;
    }
}

// The special mark of a few places on or beside their building.
void Landmark(Canvas& c, int n, double x, double roofTop, double w)
{
    const double cx = x + w / 2;
    switch (n) {
    case At(kCityHall): // a clock tower
    case At(kSchool):   // its clock
    case At(kStation):  // its clock
        c.Circle(cx, roofTop + 40, 22);
        c.Fill(kWhite, true);
        c.Stroke(kWoodDark, 3);
        c.MoveTo(cx, roofTop + 40), c.LineTo(cx, roofTop + 24), c.MoveTo(cx, roofTop + 40),
            c.LineTo(cx + 12, roofTop + 44);
        c.Stroke(kInk, 3);
        break;
    case At(kHospital): // a red cross
        c.Rect(cx - 8, roofTop + 16, 16, 44), c.Rect(cx - 22, roofTop + 30, 44, 16);
        c.Fill(kBad);
        break;
    case At(kFunfair): { // a big wheel beside it
        const double wx = x + w + 130, wy = 200;
        c.Circle(wx, wy, 110);
        c.Stroke(0xFFE06080, 6);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            c.MoveTo(wx, wy), c.LineTo(wx + 110 * std::cos(a), wy + 110 * std::sin(a));
            c.Stroke(0xFFB0B0C0, 3);
            c.RoundRect(wx + 110 * std::cos(a) - 14, wy + 110 * std::sin(a) - 10, 28, 22, 5);
            c.Fill(kPlayers[i % 4]);
        }
        c.MoveTo(wx - 60, 420), c.LineTo(wx, wy), c.LineTo(wx + 60, 420);
        c.Stroke(0xFF909098, 6);
        break;
    }
    case At(kCinema): // a marquee of lights
        for (int i = 0; i < 12; ++i) {
            c.Circle(x + 20 + i * (w - 40) / 11, roofTop + 12, 5);
            c.Fill(kGold);
        }
        break;
    case At(kAquarium): // a fish
        c.Ellipse(cx, roofTop + 38, 30, 16);
        c.Polygon({{cx + 26, roofTop + 38}, {cx + 48, roofTop + 24}, {cx + 48, roofTop + 52}});
        c.Fill(kWaterLight);
        break;
    case At(kCardHouse): // a card
    case At(kLuckyStall):
        c.RoundRect(cx - 20, roofTop + 12, 40, 56, 5);
        c.Fill(kWhite, true);
        c.Stroke(kBad, 2);
        Heart(c, cx, roofTop + 40, 22);
        break;
    default:
        break;
    }
}

// A street scene of place n: sky, the place itself with its name on a sign, the ground; the lower
// part stays quiet, since the dialogue window and the portraits stand there.
Image Background(int n, const std::string& name)
{
    const Setting setting = SettingOf(n);
    const Daylight light = n == kNightStreet                                         ? Daylight::kNight
                           : (n == kSeaRoad || n == At(kHarbour) || n == At(kBeach)) ? Daylight::kDusk
                                                                                     : Daylight::kDay;
    const double horizon = 400;
    Canvas c(kScreenWidth, kScreenHeight);
    Sky(c, kScreenWidth, horizon, light, n);
    Hills(c, kScreenWidth, horizon, light == Daylight::kNight ? 0xFF2A3A40 : kGrassDark, n);
    switch (setting) {
    case Setting::kSea:
        Sea(c, kScreenWidth, horizon - 40, horizon + 60, n);
        Ground(c, kScreenWidth, horizon + 60, kScreenHeight, kSand);
        if (n == At(kHarbour)) { // a boat at the quay
            c.Polygon({{420, 330}, {640, 330}, {610, 372}, {450, 372}});
            c.Fill(0xFFF0F0F0, true);
            c.Stroke(kInk, 2);
            c.Rect(500, 290, 60, 40);
            c.Fill(kBad);
        } else {
            c.MoveTo(540, 420), c.Arc(600, 420, 60, M_PI, 2 * M_PI), c.Close(); // a beach parasol
            c.Fill(kBad);
            c.Rect(598, 420, 4, 80);
            c.Fill(kWoodDark);
        }
        Sign(c, 60, 300, Canvas::TextWidth(name, 32) + 40, 50, name, 32);
        break;
    case Setting::kGreen:
        Ground(c, kScreenWidth, horizon, kScreenHeight, kGrass);
        for (int i = 0; i < 5; ++i)
            Tree(c, 60 + i * 170 + (n * 13) % 40, horizon + 20 + (i % 2) * 30, 90 + (i % 3) * 20);
        if (n == At(kShrine)) { // its gate
            c.Rect(300, 150, 200, 22), c.Rect(290, 130, 220, 20);
            c.Rect(320, 150, 20, 280), c.Rect(460, 150, 20, 280);
            c.Fill(0xFFD04030);
        }
        if (n == kDate) // hearts in the sky; the ground beneath stays quiet for the dialogue
            for (int i = 0; i < 5; ++i) Heart(c, 110 + i * 145, 80 + (i % 2) * 70, 40, 0xC0FF90B0);
        if (n == At(kGarden))
            for (int i = 0; i < 30; ++i)
                Flower(c, 30 + (i * 97) % 740, horizon + 40 + (i * 53) % 150, 14, kPlayers[i % 4]);
        Sign(c, 300, 260, 200, 56, name, 34);
        break;
    case Setting::kPlaza: {
        Ground(c, kScreenWidth, horizon, kScreenHeight, kPlaza);
        Building(c, 20, horizon, 220, 200, kWalls[1], kRoofs[1], "", n);
        Building(c, 560, horizon, 220, 220, kWalls[2], kRoofs[2], "", n + 1);
        // A fountain in the middle.
        c.Ellipse(400, horizon + 20, 150, 40);
        c.Fill(Shade(kPlaza, -0.25), true);
        c.Stroke(Shade(kPlaza, -0.5), 3);
        c.Ellipse(400, horizon + 14, 130, 30);
        c.Fill(kWater);
        c.Rect(390, horizon - 120, 20, 130);
        c.Fill(Shade(kPlaza, -0.3));
        for (int i = -3; i <= 3; ++i) {
            c.MoveTo(400, horizon - 120),
                c.CurveTo(400 + i * 20, horizon - 180, 400 + i * 40, horizon - 120, 400 + i * 50, horizon);
            c.Stroke(0xA0E0F4FF, 3);
        }
        Sign(c, 300, 110, 200, 56, name, 34);
        break;
    }
    case Setting::kShops:
        Ground(c, kScreenWidth, horizon, kScreenHeight, light == Daylight::kNight ? 0xFF4A4A58 : kRoad);
        for (int i = 0; i < 4; ++i)
            Building(c, 10 + i * 200, horizon, 180, 220 + (i % 2) * 40, kWalls[(n + i) % 6],
                     kRoofs[(n + i) % 6], i == 1 ? name : "", n + i);
        if (light == Daylight::kNight)
            for (int i = 0; i < 4; ++i) {
                c.Circle(100 + i * 200, 300, 80);
                c.Fill(Paint::Radial(100 + i * 200, 300, 80, 0x50FFE0A0, 0x00FFE0A0));
            }
        break;
    case Setting::kHome:
        // A room: a wall, a window onto the sky, a floor.
        c.Rect(0, 0, kScreenWidth, horizon + 40);
        c.Fill(Paint::Vertical(0, horizon, 0xFFF4E6CC, 0xFFE4CEA8));
        c.RoundRect(260, 70, 280, 200, 8);
        c.Fill(Paint::Vertical(70, 270, kSkyTop, kSkyLow), true);
        c.Stroke(kWood, 10);
        c.MoveTo(400, 70), c.LineTo(400, 270), c.MoveTo(260, 170), c.LineTo(540, 170);
        c.Stroke(kWood, 6);
        Ground(c, kScreenWidth, horizon + 40, kScreenHeight, 0xFFB08050);
        c.RoundRect(40, 300, 160, 140, 10); // a shelf
        c.Fill(kWood, true);
        c.Stroke(kWoodDark, 3);
        Sign(c, 580, 110, 160, 50, name, 30);
        break;
    case Setting::kBuilding: {
        Ground(c, kScreenWidth, horizon, kScreenHeight, kRoad);
        Tree(c, 70, horizon + 10, 110);
        Tree(c, 730, horizon + 10, 110);
        const double w = n == At(kFunfair) ? 260 : 420;
        const double x = n == At(kFunfair) ? 60 : (kScreenWidth - w) / 2;
        const double roofTop = Building(c, x, horizon + 10, w, 250, kWalls[n % 6], kRoofs[n % 6], name, n);
        Landmark(c, n, x, roofTop, w);
        break;
    }
    }
    // The dialogue's band is the window's own (its face sheet), in front of the figures.
    return c.ToImage();
}

void QueueBackground(int n, const std::string& name)
{
    const std::string picture = "scene/bg_" + Number("%04d", n) + ".png";
    Sheet("SCN_BG_" + Number("%04d", n) + ".txt", picture, Background(n, name), 0, 0);
}

// ---- event and ending pictures ----

// A framed moment: a picnic in the park, fireworks, a walk in the rain, lanterns at a festival.
Image EventPicture(int n)
{
    Canvas c(400, 300);
    c.RoundRect(0, 0, 400, 300, 12);
    c.Clip();
    const char* captions[4] = {"公園野餐", "夏夜煙火", "雨中散步", "祭典燈籠"};
    switch ((n - 1) % 4) {
    case 0:
        Sky(c, 400, 180, Daylight::kDay, n);
        Ground(c, 400, 180, 300, kGrass);
        Tree(c, 320, 200, 90);
        c.Ellipse(170, 230, 110, 30);
        c.Fill(0xFFE85858);
        for (int i = 0; i < 4; ++i) {
            c.Circle(110 + i * 40, 225, 10);
            c.Fill(i % 2 ? kGold : kWhite);
        }
        break;
    case 1:
        Sky(c, 400, 300, Daylight::kNight, n);
        for (int k = 0; k < 3; ++k) {
            const double fx = 90 + k * 110, fy = 90 + (k % 2) * 40;
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8;
                c.MoveTo(fx + 12 * std::cos(a), fy + 12 * std::sin(a));
                c.LineTo(fx + 48 * std::cos(a), fy + 48 * std::sin(a));
            }
            c.Stroke(kPlayers[(k + 1) % 4], 3);
        }
        c.Rect(0, 250, 400, 50);
        c.Fill(0xFF1A2030);
        break;
    case 2:
        Sky(c, 400, 300, Daylight::kDusk, n);
        c.Rect(0, 0, 400, 300);
        c.Fill(0x60405070);
        for (int i = 0; i < 60; ++i) {
            const double x = (i * 67) % 400, y = (i * 113) % 300;
            c.MoveTo(x, y), c.LineTo(x - 6, y + 16);
        }
        c.Stroke(0xA0D0E0FF, 1.5);
        c.MoveTo(120, 160), c.Arc(200, 160, 80, M_PI, 2 * M_PI), c.Close();
        c.Fill(kButton);
        c.Rect(198, 160, 4, 90);
        c.Fill(kInk);
        break;
    default:
        Sky(c, 400, 300, Daylight::kNight, n);
        for (int i = 0; i < 7; ++i) {
            c.Ellipse(30 + i * 57, 90, 20, 26);
            c.Fill(Paint::Radial(30 + i * 57, 90, 30, 0xFFFFE0A0, 0xFFE05030));
        }
        c.MoveTo(0, 64), c.CurveTo(130, 80, 270, 80, 400, 64);
        c.Stroke(kInk, 2);
        break;
    }
    c.Rect(0, 256, 400, 44);
    c.Fill(0xB0FFFFFF);
    c.TextIn(0, 256, 400, 44, captions[(n - 1) % 4], 26, kInk);
    return c.ToImage();
}

// The endings: 1-12 with each candidate, 13 and 14 the two failed endings, 15 the lost one; ending
// n is picture 1000 + n.
constexpr int kEndingPictures = 1000;

std::string EndingLine(int n)
{
    static const char* kAlone[] = {"一個人也很堅強", "一個人的結局", "被對手搶先了"};
    if (n >= 1 && n <= 12) return std::string("和") + samplecast::NameOf(1000 + n) + "在一起";
    return n >= 13 && n <= 15 ? kAlone[n - 13] : "結局";
}

Image EndingPicture(int n)
{
    Canvas c(kScreenWidth, kScreenHeight);
    const bool happy = n <= 12;
    Sky(c, kScreenWidth, 460, happy ? Daylight::kDusk : Daylight::kNight, n);
    Hills(c, kScreenWidth, 460, happy ? kGrassDark : 0xFF28343C, n);
    Ground(c, kScreenWidth, 460, kScreenHeight, happy ? kGrassDark : 0xFF28343C);
    if (happy) {
        Heart(c, 400, 290, 170);
        // Small ones on both sides of the big one.
        for (int i = 0; i < 8; ++i)
            if (i < 3 || i > 4) Heart(c, 80 + i * 92, 190 + (i % 3) * 30, 26, 0xC0FFA0B0);
    } else {
        for (int i = 0; i < 5; ++i) Star(c, 160 + i * 120, 210 + (i % 2) * 50, 16, 0xFFE8E0C0);
    }
    // The caption at the top: the ending's line runs in the dialogue window beneath.
    Window(c, 140, 30, 520, 110);
    // The picture's number is the world's own: a player reads the ending's name alone.
    c.TextIn(140, 40, 520, 40, "～ 結局 ～", 26, kInkSoft);
    c.TextIn(140, 78, 520, 50, EndingLine(n), 36, kInk);
    return c.ToImage();
}

// ---- portraits ----

constexpr int kPoses = 3;

// How a character looks: players and partners of each sex get different hair styles and colours;
// the clothes are the body colour the stage's checks look for.

// A standing figure in three poses side by side (calm, happy with a hand raised, surprised); gift
// portraits hold a parcel.
Image Portrait(int id, bool gift)
{
    const int fw = samplestage::kPictureWidth;
    const int fh = samplestage::kPortraitHeight;
    const double cx = samplestage::FigureCentre(id) - samplestage::PictureLeft(id);
    const Look look = samplestage::LookOf(id);
    return Strip(kPoses, fw, fh, [&](Canvas& c, int pose) {
        Figure(c, cx, fh, look, static_cast<Pose>(pose));
        if (gift) {
            c.RoundRect(cx - 40, 380, 80, 60, 6);
            c.Fill(0xFFE04060, true);
            c.Stroke(Shade(0xFFE04060, -0.5), 2);
            c.Rect(cx - 5, 380, 10, 60);
            c.Fill(kGold);
            c.Ellipse(cx - 12, 376, 12, 7);
            c.Ellipse(cx + 12, 376, 12, 7);
            c.Fill(kGold);
        }
    });
}

void QueuePortrait(int id, bool gift)
{
    const std::string picture = "npc/bd_" + Number("%04d", id) + "-3-3-1.png";
    Sheet("NPC_BD_" + Number("%04d", id) + ".txt", picture, Portrait(id, gift), samplestage::PictureLeft(id),
          0, kPoses);
}

} // namespace

void WriteSampleWorldStage(const std::string&)
{
    QueueBackground(kTownSquare, "小鎮廣場");
    QueueBackground(kStreet, "街道");
    QueueBackground(kHome, "家");
    QueueBackground(kNightStreet, "夜晚的街道");
    QueueBackground(kSeaRoad, "海邊道路");
    QueueBackground(kDate, "約會");
    QueueBackground(kGames, "小遊戲");
    for (const Place& place : kPlaces) QueueBackground(CodeNumber(place), place.name);

    for (int n = 1; n <= 4; ++n) {
        const std::string picture = "scene/event_" + Number("%04d", n) + ".png";
        Sheet("SCN_EN_" + Number("%04d", n) + ".txt", picture, EventPicture(n), 0, 0);
    }
    // The endings' pictures are also the gallery's second tab (1001 on); the first tab's are the
    // menus' own.
    for (int n = 1; n <= 15; ++n) {
        const int number = kEndingPictures + n;
        const std::string picture = "scene/ending_" + Number("%04d", number) + ".png";
        Sheet("SCN_ED_" + Number("%04d", number) + ".txt", picture, EndingPicture(n), 0, 0);
    }

    for (const samplecast::Character& character : samplecast::kCharacters) {
        QueuePortrait(character.id, false);
        if (samplecast::IsPartner(character.id)) QueuePortrait(character.id + 100, true);
    }
}

qvart::Look samplestage::LookOf(int id)
{
    const int base = id >= 1101 && id <= 1112 ? id - 100 : id;
    const bool male = samplecast::IsBoy(base);
    static constexpr int kMaleHair[6] = {0, 1, 2, 7, 8, 1};
    static constexpr int kFemaleHair[6] = {4, 3, 5, 6, 9, 4};
    const int k = base % 6;
    if (base < 2001 || base > 2004) {
        // The speakers of the lines, each told apart by a hair style and colour of its own (the
        // menus' busts show little else); the body colour is what the stage's checks look for.
        qvart::Look look = SpeakerLook(male);
        look.hair = male ? kMaleHair[k] : kFemaleHair[k];
        look.hairColour = qvart::palette::kHairs[(base * 7 + 3) % 6];
        look.clothes = samplestage::BodyColour(id);
        return look;
    }
    qvart::Look look;
    look.male = male;
    look.hair = male ? kMaleHair[k] : kFemaleHair[k];
    look.hairColour = qvart::palette::kHairs[(base * 5 + 1) % 6];
    look.skin = qvart::palette::kSkins[base % 3];
    look.clothes = samplestage::BodyColour(id);
    return look;
}
