// The pawns' and the human turn's part of the sample world: the step egg's pictures (the egg's top,
// its shaking and cracking body, the figures that hatch for one to four dice, the big digits) and
// its sound, a labelled picture for every card 1001-1030, the stand-in roll button, and the texts
// the human turn and the cards show. Every picture is a labelled placeholder that says what it is.
#include "SampleWorld.h"
#include "media/WaveWriter.h"
#include "sampleworld/SampleArt.h"
#include "sampleworld/SampleWorldData.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace sampleart;

constexpr Argb kShell = 0xFFF8F0DC;
constexpr Argb kShellLine = 0xFF8A6A40;

std::string Number(const char* format, int n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void Ellipse(Image& img, double cx, double cy, double rx, double ry, Argb c)
{
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0 && x >= 0 && y >= 0 && x < img.width && y < img.height)
                img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)] =
                    c;
        }
}

// The egg: its top (drawn at (310, 100)), its body shaking in four tilts (at (310, 260)) and its
// crack growing in eight pictures (at (234, 277)); the digits of the total; the hatch figures.
void Egg()
{
    Image top = Blank(180, 170);
    Ellipse(top, 90, 170, 84, 160, kShellLine);
    Ellipse(top, 90, 170, 80, 156, kShell);
    Centred(top, 0, 60, 180, 40, "步數蛋", 24, kInk);
    AddSampleImage("egg/egg_top_0000.tga", top);
    for (int k = 0; k < 4; ++k) {
        Image body = Blank(180, 200);
        const double lean = (k == 1 ? -8 : (k == 3 ? 8 : 0));
        Ellipse(body, 90 + lean, 10, 84, 186, kShellLine);
        Ellipse(body, 90 + lean, 10, 80, 182, kShell);
        Centred(body, 0, 80, 180, 40, "搖晃 " + std::to_string(k + 1), 20, kInk);
        AddSampleImage(Number("egg/egg_1_%04d.tga", k), body);
    }
    for (int k = 0; k < 8; ++k) {
        Image crack = Blank(330, 200);
        // A zigzag across the shell, longer in each picture.
        const int reach = 40 + 30 * k;
        for (int x = 165 - reach / 2; x < 165 + reach / 2; ++x) {
            const int y = 40 + ((x / 12) % 2 == 0 ? x % 12 : 12 - x % 12);
            Fill(crack, x, y, 2, 4, 0xFF303030);
        }
        Text(crack, 130, 100, "裂開 " + std::to_string(k + 1), 20, kInk);
        AddSampleImage(Number("egg/egg_2_%04d.tga", k), crack);
    }
    // The digits of the total, 64 x 80 each.
    Image digits = Blank(64 * 10, 80);
    for (int d = 0; d < 10; ++d) {
        Ellipse(digits, 64 * d + 32, 40, 30, 38, 0xE0FFFFFF);
        Centred(digits, 64 * d, 0, 64, 80, std::to_string(d), 56, 0xFFC03020);
    }
    AddSampleImage("gamesmalldoll/stepnum-10-10-1.tga", digits);
    // The figure that hatches for n dice: four frames of a chick flapping, 64 x 64 each (drawn at
    // twice the size), labelled with its dice count.
    const Argb chicks[4] = {0xFFF0D040, 0xFFF0A040, 0xFF80C0F0, 0xFFE080C0};
    for (int n = 1; n <= 4; ++n) {
        const std::string picture = Grid(Number("egg/hatch%d", n), 4, 4, 1);
        Image img = Strip(4, 64, 64, [&](Image& frame, int f, int ox, int oy) {
            Ellipse(frame, ox + 32, oy + 38, 20, 18, chicks[n - 1]);
            Ellipse(frame, ox + 32, oy + 18, 12, 12, chicks[n - 1]);
            Fill(frame, ox + 30, oy + 16, 3, 3, 0xFF000000);
            const int wing = f % 2 == 0 ? 6 : -2;
            Fill(frame, ox + 8, oy + 30 + wing, 8, 6, chicks[n - 1]);
            Fill(frame, ox + 48, oy + 30 + wing, 8, 6, chicks[n - 1]);
            Text(frame, ox + 20, oy + 44, Number("%d顆", n), 12, kInk);
        });
        AddSampleImage(picture, img);
        AddSampleTemplate({Number("EGG_%04d.txt", n), picture, 0, 0, {{0, 3, 0.12f}}});
    }
}

// Every card with its number and name (the names of item.dat where it has them).
void Cards()
{
    const char* names[30] = {"前進一步", "前進兩步", "前進三步", "前進四步", "前進五步", "前進六步",
                             "指定步數", "雙骰",     "三骰",     "四骰",     "傳送",     "空白卡",
                             "大家傳送", "均分金錢", "重分卡片", "免除欠款", "攻擊",     "重擊",
                             "休息",     "慢行",     "搶錢",     "禁卡",     "偷卡",     "護身",
                             "全體護身", "約會",     "治療",     "復活",     "紀念卡",   "還債"};
    const std::string picture = Grid("board/cards", 30, 10, 3);
    Image img = Strip(30, 200, 240, [&](Image& card, int f, int ox, int oy) {
        Fill(card, ox + 4, oy + 4, 192, 232, 0xFFFFF8E8);
        Border(card, ox + 4, oy + 4, 192, 232, kFrame, 4);
        Fill(card, ox + 20, oy + 20, 160, 110, 0xFF6080B0 + static_cast<Argb>((f % 6) * 0x101008));
        Centred(card, ox, oy + 40, 200, 60, std::to_string(1001 + f), 36, kWhite);
        Centred(card, ox, oy + 150, 200, 40, names[f], 26, kInk);
        Centred(card, ox, oy + 190, 200, 30, "卡片", 18, kFrame);
    });
    // A strip of 30 frames in one row would be 6000 px wide: ten to a row, three rows.
    Image grid = Blank(200 * 10, 240 * 3);
    for (int f = 0; f < 30; ++f)
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 200; ++x)
                grid.pixels[static_cast<size_t>(240 * (f / 10) + y) * 2000 +
                            static_cast<size_t>(200 * (f % 10) + x)] =
                    img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.width) +
                               static_cast<size_t>(200 * f + x)];
    AddSampleImage(picture, grid);
    for (int n = 1; n <= 30; ++n)
        AddSampleTemplate({Number("CARD_%04d.txt", n), picture, 0, 0, {{n - 1, n - 1, 0.0f}}});
}

void Texts()
{
    const auto add = [](uint32_t id, const char* utf8) { AddSampleText(id, Big5(utf8)); };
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
}

} // namespace

void WriteSampleWorldPawns(const std::string& dir)
{
    Egg();
    Cards();
    Texts();
    qvtools::WaveDef layout;
    layout.data = qvtools::SinePcm(6615, 520.0, 6000);
    if (!qvtools::WriteBytes(dir + "/sounds/Sound/8009.wav", qvtools::MakeWave(layout)))
        throw std::runtime_error("sample world: cannot write sounds/Sound/8009.wav");
}
