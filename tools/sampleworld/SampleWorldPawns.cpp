// The pawns' and the human turn's part of the sample world: the step egg's pictures (the egg's top,
// its shaking body and its growing crack, the chicks that hatch with one to four dice, the big
// digits) and its sound, a picture of every card 1001-1030 with its name and a symbol, and the
// texts the human turn and the cards show.
#include "SampleWorld.h"
#include "art/BoardPieces.h"
#include "art/Pieces.h"
#include "art/Tones.h"
#include "media/WaveWriter.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleWorldData.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;
using plat::Image;

constexpr Argb kShell = 0xFFFBF4E0;
constexpr Argb kShellLine = 0xFF8A6A40;

// The whole egg on the screen: its middle at (400, 285), 84 wide and 170 high each way. The top
// is drawn at (310, 100), the body at (310, 260) and the crack at (234, 277).
constexpr double kEggX = 400, kEggY = 285, kEggRx = 84, kEggRy = 170;

void Shell(Canvas& c, double ox, double oy)
{
    EggPath(c, kEggX - ox, kEggY - oy, kEggRx, kEggRy);
    c.Fill(Paint::Radial(kEggX - ox - 30, kEggY - oy - 60, 220, kWhite, kShell), true);
    c.Stroke(kShellLine, 3);
    // Spots on the shell.
    for (int i = 0; i < 6; ++i) {
        c.Ellipse(kEggX - ox - 50 + (i * 37) % 100, kEggY - oy - 120 + i * 45, 9, 6);
        c.Fill(0x60E8B848);
    }
}

// The egg: its top, its body shaking in four tilts and its crack growing in eight pictures; the
// digits of the total; the hatch figures.
void Egg()
{
    Canvas top(180, 170);
    top.Save();
    // The cap ends in a zigzag where the shell will break.
    std::vector<std::pair<double, double>> cap{{0, 0}, {180, 0}, {180, 160}};
    for (int i = 0; i <= 12; ++i) cap.push_back({180 - i * 15, i % 2 ? 168 : 156});
    top.Polygon(cap);
    top.Clip();
    Shell(top, 310, 100);
    top.Restore();
    top.Text(90, 70, "步數蛋", 24, kWood, Align::kCentre, 1.5, kWhite);
    AddSampleImage("egg/egg_top_0000.tga", top.ToImage());
    for (int k = 0; k < 4; ++k) {
        Canvas body(180, 200);
        // Tilted a little either way about its foot.
        const double lean = (k == 1 ? -0.06 : (k == 3 ? 0.06 : 0));
        body.Translate(90, 195);
        body.Rotate(lean);
        body.Translate(-90, -195);
        Shell(body, 310, 260);
        AddSampleImage(Number("egg/egg_1_%04d.tga", k), body.ToImage());
    }
    for (int k = 0; k < 8; ++k) {
        Canvas crack(330, 200);
        // A zigzag across the shell, longer in each picture.
        const double reach = 40 + 16 * k;
        crack.MoveTo(165 - reach / 2, 40);
        for (double x = 165 - reach / 2; x < 165 + reach / 2; x += 10)
            crack.LineTo(x + 10, 40 + (static_cast<int>(x / 10) % 2 ? -7 : 7));
        crack.Stroke(kWoodDark, 2.5 + k * 0.2);
        AddSampleImage(Number("egg/egg_2_%04d.tga", k), crack.ToImage());
    }
    // The digits of the total, 64 x 80 each.
    AddSampleImage("gamesmalldoll/stepnum-10-10-1.tga", Strip(10, 64, 80, [](Canvas& c, int d) {
                       c.Ellipse(32, 40, 30, 38);
                       c.Fill(Paint::Radial(26, 30, 40, kWhite, kPaperDeep), true);
                       c.Stroke(kGold, 3);
                       c.TextIn(0, 0, 64, 80, std::to_string(d), 56, kBad, 2, kWhite);
                   }));
    // The figure that hatches for n dice: a chick flapping over its dice, four frames of 64 x 64.
    const Argb chicks[4] = {0xFFF0D040, 0xFFF0A040, 0xFF80C0F0, 0xFFE080C0};
    for (int n = 1; n <= 4; ++n) {
        const std::string picture = GridName(Number("egg/hatch%d", n), 4, 4, 1);
        AddSampleImage(picture, Strip(4, 64, 64, [&](Canvas& c, int f) {
                           Chick(c, 32, 24 + (f % 2) * 2, 40, chicks[n - 1], f % 2 == 0);
                           for (int d = 0; d < n; ++d)
                               Die(c, 32 + (d - (n - 1) / 2.0) * 15, 54, 13, (d + n + f) % 6 + 1);
                       }));
        Animated(Number("EGG_%04d.txt", n), picture, 0, 0, 4, 0.12f);
    }
}

// Every card with its name and its picture.
void Cards()
{
    const char* names[30] = {"前進一步", "前進兩步", "前進三步", "前進四步", "前進五步", "前進六步",
                             "指定步數", "雙骰",     "三骰",     "四骰",     "傳送",     "空白卡",
                             "大家傳送", "均分金錢", "重分卡片", "免除欠款", "攻擊",     "重擊",
                             "休息",     "慢行",     "搶錢",     "禁卡",     "偷卡",     "護身",
                             "全體護身", "約會",     "治療",     "復活",     "紀念卡",   "還債"};
    // A strip of 30 frames in one row would be 6000 px wide: ten to a row, three rows.
    const std::string picture = GridName("board/cards", 30, 10, 3);
    AddSampleImage(picture, Grid(30, 10, 200, 240, [&](Canvas& c, int f) {
                       const Argb tint = kRoofs[f % 6];
                       c.Shadow(6, 6, 188, 228, 14, 4, kShadow);
                       c.RoundRect(6, 6, 188, 228, 14);
                       c.Fill(Paint::Vertical(0, 240, kWhite, kPaperDeep), true);
                       c.Stroke(kWood, 4);
                       c.RoundRect(20, 20, 160, 120, 10);
                       c.Fill(Paint::Radial(100, 70, 110, Shade(tint, 0.7), Shade(tint, 0.2)), true);
                       c.Stroke(Shade(tint, -0.4), 2);
                       CardSymbol(c, 1001 + f, 100, 80, 100);
                       c.TextIn(10, 146, 180, 44, names[f], FitHeight(names[f], 170, 40, 30), kInk);
                       c.TextIn(10, 196, 180, 26, "卡片", 18, kInkSoft);
                   }));
    for (int n = 1; n <= 30; ++n) TemplateOfFrames(Number("CARD_%04d.txt", n), picture, 0, 0, {n - 1});
}

void Texts()
{
    const auto add = [](uint32_t id, const char* utf8) { AddSampleText(id, sampleart::Big5(utf8)); };
    add(64, "這回合要休息，還剩一回合。");
    add(65, "這回合要休息，還剩兩回合。");
    add(66, "這回合要休息，還剩三回合。");
    add(67, "這回合要休息，還剩四回合。");
    add(72, "這一格還有其他玩家，要和對方見面嗎？");
    add(77, " 使用了 ");
    add(118, " 被傳送到別的地方。");
    add(122, " 受到攻擊，體力下降。");
    add(123, " 受到重擊，體力大幅下降。");
    add(125, " 下一回合要休息。");
    add(126, " 接下來三回合只能走一步。");
    add(128, " 三回合內不能使用卡片。");
    add(130, " 用護身卡擋了下來。");
    add(200, "要在這裡停下嗎？");
    // The question goes on with text 200 + the value of the cell the move ends on: a place's, a
    // street's and a stall's value is its event code, and the line names where the move ends (the
    // gift stalls' "014" reads as the art museum's 14, which sells gifts as well).
    const auto here = [](const char* code, const char* name) {
        AddSampleText(static_cast<uint32_t>(200 + std::atoi(code)),
                      sampleart::Big5(std::string("~l;這裡是") + name + "。"));
    };
    for (const sampletown::Place& place : sampletown::kPlaces) here(place.code, place.name);
    for (const sampletown::District& d : sampletown::kDistricts) here(d.code, d.name);
    here(sampletown::kStallCodes[0], "卡片攤");
    here(sampletown::kStallCodes[1], "服裝攤");
}

} // namespace

void WriteSampleWorldPawns(const std::string& dir)
{
    Egg();
    Cards();
    Texts();
    // The egg cracking.
    qvtools::WaveDef layout;
    layout.data = EffectPcm({{1800, 0.03, 900, Wave::kNoise, 0.4},
                             {0, 0.04},
                             {1600, 0.03, 800, Wave::kNoise, 0.4},
                             {520, 0.1, 780, Wave::kTriangle, 0.45}});
    if (!qvtools::WriteBytes(dir + "/sounds/Sound/8009.wav", qvtools::MakeWave(layout)))
        throw std::runtime_error("sample world: cannot write sounds/Sound/8009.wav");
}
