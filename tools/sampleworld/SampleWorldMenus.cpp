// The menus' part of the sample world: the title, the ending gallery and the five new-game
// pages drawn as labelled placeholders (every button says in Big5 what it does), their templates
// and hit maps, the face parts, the setup's music, and a photo album with a few endings reached.
#include "SampleWorld.h"
#include "TextLabel.h"
#include "media/WaveWriter.h"
#include "platform/Encoding.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleArt.h"
#include "sampleworld/SampleMenuLayout.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace sampleart;
using plat::Argb;
using plat::Image;

void Title()
{
    Image bg = Blank(800, 600, 0xFF203858);
    for (int y = 0; y < 600; ++y)
        Fill(bg, 0, y, 800, 1, 0xFF000000 | ((0x20 + y / 8) << 16) | ((0x38 + y / 10) << 8) | 0x70);
    Text(bg, 190, 90, "QUORVANE", 96, 0xFFFFE8A0);
    Centred(bg, 0, 200, 800, 40, "四人養成棋盤遊戲", 32, 0xFFFFFFFF);
    const char* labels[4] = {"新遊戲", "讀取進度", "結局相簿", "離開遊戲"};
    for (int i = 0; i < 4; ++i) {
        const sample::MenuRect r = sample::FindRegion("images/menu00/Testhit.pcx", i + 1);
        ButtonFace(bg, r.x, r.y, r.w, r.h, labels[i], false, 24);
        Image lit = Blank(r.w, r.h);
        ButtonFace(lit, 0, 0, r.w, r.h, labels[i], true, 24);
        Sheet("MNU_0_" + std::to_string(i + 1) + ".txt", "menu00/lit" + std::to_string(i + 1) + ".png", lit,
              r.x, r.y, 1);
    }
    Sheet("MNU_0_0.txt", "menu00/title.png", bg, 0, 0, 1);
}

void OkButtons()
{
    const sample::MenuRect ok = sample::kOkButton;
    ButtonSheet("MNU_11_2.txt", "menu11/ok", ok.x, ok.y, ok.w, ok.h, "確定");
}

void Players()
{
    Image bg = Page("新遊戲：開始年份與玩家人數");
    Text(bg, 60, 130, "開始年份", 22);
    Text(bg, 60, 236, "玩家人數（真人）", 22);
    Text(bg, 60, 349, "電腦人數", 22);
    const char* years[3] = {"第一年", "第二年", "第三年"};
    for (int y = 0; y < 3; ++y) Text(bg, 102 + 147 * y + 22, 169, years[y]);
    for (int h = 1; h <= 4; ++h) Text(bg, 113 * h - 11 + 22, 275, std::to_string(h) + " 人");
    for (int c = 0; c < 4; ++c) Text(bg, 102 + 113 * c + 22, 388, std::to_string(c) + " 人");
    for (const sample::MenuRect& r : sample::MenuMaps()[1].rects)
        if (r.region != 12) Border(bg, r.x, r.y, r.w, r.h, 0x80A08060, 1);
    Text(bg, 60, 450, "合計二至四人；一位真人時至少一位電腦。", 18);
    Sheet("MNU_11_0.txt", "menu11/page.png", bg, 0, 0, 1);
    Dot("MNU_11_1.txt", "menu11/dot.png");
}

// The face parts: names, variant counts and where each layer lies on a 120 x 130 face.
struct Part
{
    const char* name;
    int variants, x, y, w, h;
};
constexpr Part kParts[5] = {{"髮型", 10, 0, 0, 120, 28},
                            {"眼睛", 5, 15, 40, 90, 18},
                            {"鼻子", 8, 40, 62, 40, 18},
                            {"嘴巴", 5, 30, 86, 60, 18},
                            {"衣服", 7, 0, 110, 120, 20}};

// Face layers of one set for the sheets "<prefix><letter>0-5.txt", placed (dx, dy) from the draw point.
void FaceSet(const std::string& prefix, char letter, int dx, int dy)
{
    const bool male = letter == 'i';
    const std::string set = std::string(1, letter);
    Image base = Blank(120, 130);
    Fill(base, 4, 4, 112, 122, male ? 0xFFE8C8A0 : 0xFFF4D0C8);
    Border(base, 4, 4, 112, 122, 0xFF805030);
    Text(base, 44, 104, male ? "男" : "女", 16);
    Sheet(prefix + set + "0.txt", "face/" + set + "base.png", base, dx, dy, 1);
    for (int p = 0; p < 5; ++p) {
        const Part& part = kParts[p];
        const Argb tint = male ? 0xFF3A6AA8 : 0xFFB04A78;
        StripSheet(prefix + set + std::to_string(p + 1) + ".txt", "face/" + set + "part" + std::to_string(p),
                   part.variants, part.w, part.h, dx + part.x, dy + part.y,
                   [&](Image& img, int f, int ox, int oy) {
                       Fill(img, ox, oy, part.w, part.h, tint - static_cast<Argb>(f * 0x0C0C00));
                       Centred(img, ox, oy, part.w, part.h, part.name + std::to_string(f + 1), 14);
                   });
    }
}

void Profile()
{
    Image bg = Page("新遊戲：角色資料");
    Text(bg, 294, 164, "姓（至多兩字）", 16);
    Text(bg, 421, 164, "名（至多兩字）", 16);
    Text(bg, 566, 164, "暱稱（至多兩字）", 16);
    for (const sample::MenuRect& r : sample::MenuMaps()[2].rects) {
        if (r.region >= 1 && r.region <= 3) {
            Fill(bg, r.x, r.y, r.w, r.h, 0xFF305070);
            Border(bg, r.x, r.y, r.w, r.h, kFrame);
        }
    }
    Text(bg, 230, 240, "性別", 20);
    Text(bg, 340 + 20, 241, "女", 20);
    Text(bg, 340 + 69 + 20, 241, "男", 20);
    Text(bg, 230, 288, "類型", 20);
    const char* types[4] = {"魅力", "運氣", "體力", "氣質"};
    for (int t = 0; t < 4; ++t) Text(bg, 329 + 68 * t + 20, 290, types[t], 18);
    Text(bg, 230, 352, "生日", 20);
    Fill(bg, 320, 340, 60, 44, 0xFFF8E8C8);
    Fill(bg, 404, 340, 60, 44, 0xFFF8E8C8);
    Text(bg, 382, 352, "月", 20);
    Text(bg, 466, 352, "日", 20);
    Text(bg, 230, 400, "點月或日：左鍵加一，右鍵減一。Tab 換欄。", 16);
    Text(bg, 60, 120, "臉孔", 18);
    Sheet("MNU_12_0.txt", "menu12/page.png", bg, 0, 0, 1);
    Dot("MNU_12_8.txt", "menu12/dot.png");

    // The face view's panel: part names, the arrows unlit, the buttons.
    const int px = sample::kFaceViewX, py = sample::kFaceViewY;
    Image panel = Blank(270, 380, 0xF0FFF8F0);
    Border(panel, 0, 0, 270, 380, kFrame, 3);
    for (int p = 0; p < 5; ++p) {
        const int y = sample::kFacePartY[p];
        Text(panel, 12, y + 4, kParts[p].name, 20);
        ButtonFace(panel, 117, y, 28, 28, "<", false);
        ButtonFace(panel, 225, y, 28, 28, ">", false);
    }
    Sheet("MNU_12_1.txt", "menu12/facepanel.png", panel, px, py, 1);
    const sample::MenuRect ok = sample::FindRegion("images/menu12/TestFace.pcx", 11);
    const sample::MenuRect back = sample::FindRegion("images/menu12/TestFace.pcx", 12);
    ButtonSheet("MNU_12_5.txt", "menu12/faceok", px + ok.x, py + ok.y, ok.w, ok.h, "完成");
    ButtonSheet("MNU_12_11.txt", "menu12/faceback", px + back.x, py + back.y, back.w, back.h, "返回");
    ButtonSheet("MNU_12_6.txt", "menu12/previous", 0, 0, 28, 28, "<");
    ButtonSheet("MNU_12_7.txt", "menu12/next", 0, 0, 28, 28, ">");
    Digits("MNU_12_9.txt", "menu12/partdigits", 20, 28, kInk);
    Digits("MNU_12_10.txt", "menu12/birthdigits", 22, 32, kInk);

    // The face on the name view, and the same parts for every other screen that shows a face.
    FaceSet("MNU_12_", 'i', 70, 150);
    FaceSet("MNU_12_", 'n', 70, 150);
    FaceSet("MNU_20_", 'i', 0, 0);
    FaceSet("MNU_20_", 'n', 0, 0);
}

void Bonus()
{
    Image bg = Page("新遊戲：分配獎勵點數");
    const char* stats[6] = {"體力", "智力", "魅力", "氣質", "運氣", "才藝"};
    Text(bg, 173, 104, "原值", 18);
    Text(bg, 268, 104, "加點", 18);
    for (int i = 0; i < 6; ++i) {
        const int y = 139 + 47 * i;
        Text(bg, 70, y + 2, stats[i], 22);
        Fill(bg, 356, y - 3, 270, 24, 0x40806040);
    }
    Text(bg, 250, 439, "剩餘點數", 22);
    Text(bg, 60, 490, "－ 收回一點　＋ 加上一點", 18);
    Sheet("MNU_13_0.txt", "menu13/page.png", bg, 0, 0, 1);
    Digits("MNU_13_2.txt", "menu13/digits", 20, 28, kInk);
    StripSheet("MNU_13_1.txt", "menu13/bar", 9, 270, 24, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 30 * (f + 1), 24, 0xFF40A060);
        Text(img, ox + 4, oy + 3, "+" + std::to_string(f + 1), 18, kWhite);
    });
    ButtonSheet("MNU_13_3.txt", "menu13/takeback", 0, 0, 28, 28, "－");
    ButtonSheet("MNU_13_4.txt", "menu13/give", 0, 0, 28, 28, "＋");
}

void Rivals()
{
    Image bg = Page("新遊戲：選擇電腦對手");
    const char* names[4] = {"電腦甲", "電腦乙", "電腦丙", "電腦丁"};
    const char* notes[4] = {"女．體力型", "女．運氣型", "男．氣質型", "男．魅力型"};
    for (int c = 0; c < 4; ++c) {
        const int x = 52 + 158 * c;
        Fill(bg, x, 100, 150, 340, 0xFFF0E0C8);
        Border(bg, x, 100, 150, 340, kFrame);
        Fill(bg, x + 15, 190, 120, 130, 0xFF8090B0);
        Centred(bg, x + 15, 190, 120, 130, names[c], 22);
        Centred(bg, x, 340, 150, 30, names[c], 22, kInk);
        Centred(bg, x, 380, 150, 30, notes[c], 18, kInk);
    }
    Text(bg, 60, 470, "選滿電腦人數後按確定。", 18);
    Sheet("MNU_14_0.txt", "menu14/page.png", bg, 0, 0, 1);
    Image tick = Blank(40, 40);
    ButtonFace(tick, 0, 0, 40, 40, "選", true);
    Sheet("MNU_14_2.txt", "menu14/tick.png", tick, 0, 0, 1);
    StripSheet("MNU_14_1.txt", "menu14/highlight", 4, 632, 340, 52, 100,
               [](Image& img, int f, int ox, int oy) { Border(img, ox + 158 * f, oy, 150, 340, kLit, 5); });
}

void Order()
{
    Image bg = Page("新遊戲：順序與顏色");
    for (int i = 0; i < 4; ++i) {
        const sample::MenuRect r = sample::FindRegion("images/menu15/testrange.pcx", i + 1);
        Border(bg, r.x, r.y, r.w, r.h, 0x80A08060, 1);
    }
    Text(bg, 60, 470, "點選玩家可交換顏色。", 18);
    Sheet("MNU_15_0.txt", "menu15/page.png", bg, 0, 0, 1);
    const char* colours[4] = {"紅", "藍", "綠", "黃"};
    const Argb tints[4] = {0xFFD03030, 0xFF3050D0, 0xFF30A040, 0xFFD0B020};
    StripSheet("MNU_15_1.txt", "menu15/colour", 4, 80, 30, 0, 0, [&](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 80, 30, tints[f]);
        Centred(img, ox, oy, 80, 30, colours[f], 20);
    });
    Image pop = Blank(100, 130, 0xF0FFFFFF);
    Border(pop, 0, 0, 100, 130, kFrame);
    for (int r = 0; r < 4; ++r) {
        const sample::MenuRect b = sample::FindRegion("images/menu15/testcolor.pcx", r + 1);
        const int c = r == 0 ? 3 : r == 1 ? 1 : r == 2 ? 2 : 0;
        Fill(pop, b.x, b.y, b.w, b.h, tints[c]);
        Centred(pop, b.x, b.y, b.w, b.h, colours[c], 20);
    }
    Sheet("MNU_15_2.txt", "menu15/popup.png", pop, 0, 0, 1);
    StripSheet("MNU_15_3.txt", "menu15/turn", 4, 60, 30, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 60, 30, 0xFF605040);
        Centred(img, ox, oy, 60, 30, "第" + std::to_string(f + 1) + "位", 18);
    });
    const sample::MenuRect ok = sample::FindRegion("images/menu15/testrange.pcx", 5);
    ButtonSheet("MNU_15_4.txt", "menu15/ok", ok.x, ok.y, ok.w, ok.h, "開始遊戲");
    const char* names[4] = {"電腦甲", "電腦乙", "電腦丙", "電腦丁"};
    StripSheet("MNU_15_5.txt", "menu15/computer", 4, 120, 130, 0, 0, [&](Image& img, int f, int ox, int oy) {
        Fill(img, ox + 4, oy + 4, 112, 122, 0xFF8090B0);
        Centred(img, ox, oy, 120, 130, names[f], 20);
    });
}

// Endings reached in the sample album: tab 0 entries 0, 5, 26, 27 and tab 1 entry 32.
constexpr int kReached[] = {0, 5, 26, 27, 32};

int PictureNumber(int e)
{
    static const int renumbered[6] = {30, 33, 34, 35, 36, 38};
    if (e >= 32) return e + 969;
    return (e + 1 >= 27 && e + 1 <= 32) ? renumbered[e + 1 - 27] : e + 1;
}

void Gallery(const std::string& dir)
{
    Image bg = Page("結局相簿");
    Text(bg, 480, 127, "已取得", 20);
    Text(bg, 620, 127, "/", 24);
    Sheet("MNU_16_0.txt", "menu16/page.png", bg, 0, 0, 1);
    Sheet(
        "MNU_16_1.txt", Grid("menu16/thumbs", 47, 10, 5),
        [] {
            Image img = Blank(100 * 10, 70 * 5);
            for (int f = 0; f < 47; ++f) {
                const int ox = 100 * (f % 10), oy = 70 * (f / 10);
                Fill(img, ox + 2, oy + 2, 96, 66,
                     f == 46 ? 0xFF707070 : 0xFF6080A0 + static_cast<Argb>((f % 5) * 0x100800));
                Centred(img, ox, oy, 100, 70, f == 46 ? "未取得" : "結局" + std::to_string(PictureNumber(f)),
                        18);
            }
            return img;
        }(),
        0, 0, 47);
    Digits("MNU_16_2.txt", "menu16/digits", 18, 26, kInk);
    const sample::MenuRect back = sample::FindRegion("images/menu16/testhit.pcx", 4);
    ButtonSheet("MNU_16_3.txt", "menu16/back", back.x, back.y, back.w, back.h, "返回標題");
    const sample::MenuRect toggle = sample::FindRegion("images/menu16/testhit.pcx", 3);
    ButtonSheet("MNU_16_4.txt", "menu16/page", toggle.x, toggle.y, toggle.w, toggle.h, "換頁");
    StripSheet("MNU_16_5.txt", "menu16/tabs", 2, 250, 40, 80, 120, [](Image& img, int f, int ox, int oy) {
        ButtonFace(img, ox, oy, 120, 40, "結局", f == 0);
        ButtonFace(img, ox + 130, oy, 120, 40, "特別篇", f == 1);
    });

    std::string album(48 * 4, '\0');
    for (int e : kReached) {
        for (int b = 0; b < 4; ++b) album[static_cast<size_t>(e) * 4 + b] = static_cast<char>(0xFF);
        if (PictureNumber(e) >= 1001) continue; // drawn by the stage's writer: its ending scenes show them
        char key[32], picture[40];
        std::snprintf(key, sizeof key, "SCN_ED_%04d.txt", PictureNumber(e));
        std::snprintf(picture, sizeof picture, "ending/ed%04d.png", PictureNumber(e));
        Image img = Blank(800, 600, 0xFF304060 + static_cast<Argb>(e * 0x030201));
        Centred(img, 0, 250, 800, 60, "結局 " + std::to_string(PictureNumber(e)), 48);
        Centred(img, 0, 520, 800, 30, "按一下返回相簿", 20);
        Sheet(key, picture, img, 0, 0, 1);
    }
    if (!qvtools::WriteBytes(dir + "/photo.dat", std::vector<uint8_t>(album.begin(), album.end())))
        throw std::runtime_error("sample world: cannot write photo.dat");
}

// The setup's music: a short bright tune.
void SetupMusic(const std::string& dir)
{
    std::vector<int16_t> tune;
    const double notes[4] = {523.0, 659.0, 784.0, 659.0};
    for (double hz : notes) {
        auto note = qvtools::SineSamples(44100 / 3, 44100, 2, hz, 5000);
        tune.insert(tune.end(), note.begin(), note.end());
    }
    const std::string music = dir + "/sounds/Music/1001.mp3";
    qvtools::WriteBytes(music, {});
    std::string error;
    if (!plat::WriteMp3(music, tune, 44100, 2, 96, &error))
        throw std::runtime_error("sample world: " + music + ": " + error);
}

} // namespace

void WriteSampleWorldMenus(const std::string& dir)
{
    Title();
    OkButtons();
    Players();
    Profile();
    Bonus();
    Rivals();
    Order();
    Gallery(dir);
    for (const PackEntry& e : sample::MenuHitMapEntries()) AddSampleHitMap(e.name, e.bytes);
    SetupMusic(dir);
}
