// The menus' part of the sample world: the title over the town, the ending gallery and the five
// new-game pages (every button says in Big5 what it does), their templates and hit maps, the face
// composer's layers, the setup's music, and an empty photo album.
#include "SampleWorld.h"
#include "art/People.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "art/Tones.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/PlayerColours.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleMenuLayout.h"
#include "sampleworld/SamplePortraits.h"
#include "sampleworld/SampleStage.h"
#include "sampleworld/SampleTown.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;
using plat::Image;

void Text(Canvas& c, double x, double y, const std::string& utf8, int height = 20, Argb colour = kInk)
{
    c.Text(x, y, utf8, height, colour);
}

// A field a choice stands on (years, counts, part names): a light well of the hit map's size.
void Field(Canvas& c, const sample::MenuRect& r)
{
    Well(c, r.x, r.y, r.w, r.h, WithAlpha(kPaperDeep, 0xC0));
}

// A page over the pattern background: a paper window with its title band.
Canvas& Page(Canvas& c, const std::string& title)
{
    Window(c, 30, 40, 740, 530, title, 26);
    return c;
}

// The mark of a chosen option.
void Dot(const std::string& key, const std::string& picture)
{
    Canvas c(16, 16);
    c.Circle(8, 8, 6.5);
    c.Fill(Paint::Radial(6, 6, 9, Shade(kLit, 0.5), kPressed), true);
    c.Stroke(kWoodDark, 1.2);
    Sheet(key, picture, c, 0, 0);
}

void Title()
{
    Canvas bg(800, 600);
    Sky(bg, 800, 420, Daylight::kDay, 1);
    Hills(bg, 800, 420, kGrassDark, 1);
    Ground(bg, 800, 420, 600, kGrass);
    const sampletown::PlaceName houses[5] = {sampletown::kSchool, sampletown::kCafe, sampletown::kCityHall,
                                             sampletown::kPark, sampletown::kStation};
    for (int i = 0; i < 5; ++i) {
        const double x = i < 2 ? 10 + i * 130 : 540 + (i - 2) * 88;
        Building(bg, x, 450 + (i % 2) * 10, i < 2 ? 110 : 80, 110 + (i % 3) * 20, kWalls[i], kRoofs[i],
                 sampletown::kPlaces[houses[i]].name, i);
    }
    Tree(bg, 270, 470, 50);
    Tree(bg, 530, 475, 44);
    // The name on a board, the subtitle beneath.
    Window(bg, 170, 60, 460, 150);
    bg.Text(400, 76, "QUORVANE", 80, kButton, Align::kCentre, 3, kWhite);
    bg.Text(400, 166, "四人養成棋盤遊戲", 28, kInk, Align::kCentre);
    const char* labels[4] = {"新遊戲", "讀取進度", "結局相簿", "離開遊戲"};
    for (int i = 0; i < 4; ++i) {
        const sample::MenuRect r = sample::FindRegion("images/menu00/Testhit.pcx", i + 1);
        Button(bg, r.x, r.y, r.w, r.h, labels[i], ButtonState::kNormal, 24);
        Canvas lit(r.w, r.h);
        Button(lit, 0, 0, r.w, r.h, labels[i], ButtonState::kHover, 24);
        Sheet("MNU_0_" + std::to_string(i + 1) + ".txt", "menu00/lit" + std::to_string(i + 1) + ".png", lit,
              r.x, r.y);
    }
    Sheet("MNU_0_0.txt", "menu00/title.png", bg, 0, 0);
}

void OkButtons()
{
    const sample::MenuRect ok = sample::kOkButton;
    ButtonSheet("MNU_11_2.txt", "menu11/ok", ok.x, ok.y, ok.w, ok.h, "確定");
}

void Players()
{
    Canvas bg(800, 600);
    Page(bg, "新遊戲：開始年份與玩家人數");
    for (const sample::MenuRect& r : sample::MenuMaps()[1].rects)
        if (r.region != 12) Field(bg, r);
    Text(bg, 60, 130, "開始年份", 22);
    Text(bg, 60, 236, "玩家人數（真人）", 22);
    Text(bg, 60, 349, "電腦人數", 22);
    const char* years[3] = {"第一年", "第二年", "第三年"};
    for (int y = 0; y < 3; ++y) Text(bg, 102 + 147 * y + 22, 172, years[y]);
    for (int h = 1; h <= 4; ++h) Text(bg, 113 * h - 11 + 22, 278, std::to_string(h) + " 人");
    for (int c = 0; c < 4; ++c) Text(bg, 102 + 113 * c + 22, 391, std::to_string(c) + " 人");
    Text(bg, 60, 450, "合計二至四人；一位真人時至少一位電腦。", 18, kInkSoft);
    Sheet("MNU_11_0.txt", "menu11/page.png", bg, 0, 0);
    Dot("MNU_11_1.txt", "menu11/dot.png");
}

using sampleportraits::kFaceScale;

// The face parts: names, and where each one's picker stands on the face panel.
constexpr const char* kPartNames[5] = {"髮型", "眼睛", "鼻子", "嘴巴", "衣服"};

// Face layers of one set for the sheets "<prefix><letter>0-5.txt", placed (dx, dy) from the draw
// point: the base, then each part as a strip of its variants on the whole face box, so that the
// layers drawn over each other make one face. A scale below 1 draws the face that much smaller,
// its box's top edge kept and centred across it.
void FaceSet(const std::string& prefix, char letter, int dx, int dy, double scale = 1.0)
{
    const bool male = letter == 'i';
    const std::string set(1, letter);
    const int w = kFaceWidth, h = static_cast<int>(kFaceHeight * scale + 0.5);
    const auto scaled = [scale](Canvas& c) { sampleportraits::FaceAtScale(c, scale); };
    Canvas base(w, h);
    scaled(base);
    FaceBase(base, male, kSkins[0]);
    Sheet(prefix + set + "0.txt", "face/" + set + "base.png", base, dx, dy);
    for (int p = 0; p < 5; ++p)
        StripSheet(prefix + set + std::to_string(p + 1) + ".txt", "face/" + set + "part" + std::to_string(p),
                   kFacePartVariants[p], w, h, dx, dy, [&](Canvas& c, int f) {
                       scaled(c);
                       FacePart(c, p, f, male);
                   });
}

void Profile()
{
    Canvas bg(800, 600);
    Page(bg, "新遊戲：角色資料");
    Text(bg, 294, 164, "姓（至多兩字）", 16);
    Text(bg, 421, 164, "名（至多兩字）", 16);
    Text(bg, 566, 164, "暱稱（至多兩字）", 16);
    for (const sample::MenuRect& r : sample::MenuMaps()[2].rects) {
        if (r.region >= 1 && r.region <= 3) Well(bg, r.x, r.y, r.w, r.h, 0xFF305070);
        if (r.region >= 4 && r.region <= 9) Field(bg, r);
    }
    Text(bg, 230, 240, "性別", 20);
    Text(bg, 340 + 20, 241, "女", 20);
    Text(bg, 340 + 69 + 20, 241, "男", 20);
    Text(bg, 230, 288, "類型", 20);
    const char* types[4] = {"魅力", "運氣", "體力", "氣質"};
    for (int t = 0; t < 4; ++t) Text(bg, 329 + 68 * t + 20, 290, types[t], 18);
    Text(bg, 230, 352, "生日", 20);
    Well(bg, 320, 340, 60, 44, kWhite);
    Well(bg, 404, 340, 60, 44, kWhite);
    Text(bg, 382, 352, "月", 20);
    Text(bg, 466, 352, "日", 20);
    Text(bg, 230, 400, "點月或日：左鍵加一，右鍵減一。Tab 換欄。", 16, kInkSoft);
    Text(bg, 60, 120, "臉孔", 18);
    bg.RoundRect(64, 144, 132, 142, 10);
    bg.Fill(WithAlpha(kPaperDeep, 0xC0), true);
    bg.Stroke(kWood, 2);
    Sheet("MNU_12_0.txt", "menu12/page.png", bg, 0, 0);
    Dot("MNU_12_8.txt", "menu12/dot.png");

    // The face view's panel covers the name view beside the face (this view writes no names, so
    // their fields must not show empty), with the part rows inside its frame: part names, the
    // arrows unlit, a few words on what they do, the buttons. The rows stand where the face map
    // has their arrows; (ox, oy) is the map's origin on the panel.
    const int px = sample::kFaceViewX, py = sample::kFaceViewY;
    const int left = 214, top = 100, width = 542, height = 456;
    const int ox = px - left, oy = py - top;
    Canvas panel(width + 7, height + 7); // room for its shadow inside the picture
    Window(panel, 0, 0, width, height);
    for (int p = 0; p < 5; ++p) {
        const int y = oy + sample::kFacePartY[p];
        Well(panel, ox + 10, y - 2, 250, 32, WithAlpha(kPaperDeep, 0xC0));
        Text(panel, ox + 16, y + 4, kPartNames[p], 20);
        Button(panel, ox + 117, y, 28, 28, "", ButtonState::kNormal);
        Arrow(panel, ox + 117, y, 28, 28, 'l', kWhite);
        Button(panel, ox + 225, y, 28, 28, "", ButtonState::kNormal);
        Arrow(panel, ox + 225, y, 28, 28, 'r', kWhite);
    }
    Text(panel, ox + 290, oy + 36, "換一換臉孔", 22);
    const char* hints[3] = {"左右箭頭：換樣子", "完成：寫入角色", "返回：改名字"};
    for (int i = 0; i < 3; ++i) Text(panel, ox + 290, oy + 84 + 30 * i, hints[i], 16, kInkSoft);
    Sheet("MNU_12_1.txt", "menu12/facepanel.png", panel, left, top);
    const sample::MenuRect ok = sample::FindRegion("images/menu12/TestFace.pcx", 11);
    const sample::MenuRect back = sample::FindRegion("images/menu12/TestFace.pcx", 12);
    ButtonSheet("MNU_12_5.txt", "menu12/faceok", px + ok.x, py + ok.y, ok.w, ok.h, "完成");
    ButtonSheet("MNU_12_11.txt", "menu12/faceback", px + back.x, py + back.y, back.w, back.h, "返回");
    for (const auto& [key, stem, dir] :
         {std::tuple{"MNU_12_6.txt", "menu12/previous", 'l'}, std::tuple{"MNU_12_7.txt", "menu12/next", 'r'}})
        StripSheet(key, stem, 2, 28, 28, 0, 0, [d = dir](Canvas& c, int f) {
            Button(c, 0, 0, 28, 28, "", f == 1 ? ButtonState::kHover : ButtonState::kNormal);
            Arrow(c, 0, 0, 28, 28, d, kWhite);
        });
    Digits("MNU_12_9.txt", "menu12/partdigits", 20, 28, kInk);
    Digits("MNU_12_10.txt", "menu12/birthdigits", 22, 32, kInk);

    // The face on the name view, and the same parts for every other screen that shows a face,
    // small enough for a row of the save and load pages (the system menu draws it at the row's
    // top, and the rows stand 122 apart).
    FaceSet("MNU_12_", 'i', 70, 150);
    FaceSet("MNU_12_", 'n', 70, 150);
    FaceSet("MNU_20_", 'i', 0, 0, kFaceScale);
    FaceSet("MNU_20_", 'n', 0, 0, kFaceScale);
}

void Bonus()
{
    Canvas bg(800, 600);
    // The same page gives the season's bonus points in the middle of the year: no "new game" here.
    Page(bg, "分配獎勵點數");
    const char* stats[6] = {"體力", "智力", "魅力", "氣質", "運氣", "才藝"};
    Text(bg, 173, 104, "原值", 18, kInkSoft);
    Text(bg, 268, 104, "加點", 18, kInkSoft);
    for (int i = 0; i < 6; ++i) {
        const int y = 139 + 47 * i;
        Text(bg, 70, y + 2, stats[i], 22);
        Well(bg, 356, y - 3, 270, 24, WithAlpha(kPaperDeep, 0xE0));
    }
    Text(bg, 250, 439, "剩餘點數", 22);
    Text(bg, 60, 490, "－ 收回一點　＋ 加上一點", 18, kInkSoft);
    Sheet("MNU_13_0.txt", "menu13/page.png", bg, 0, 0);
    Digits("MNU_13_2.txt", "menu13/digits", 20, 28, kInk);
    // The bar fills the well's height, so that its "+N" reads at the size of the digits beside it;
    // the bar of one point is wide enough for its label.
    StripSheet("MNU_13_1.txt", "menu13/bar", 9, 270, 24, 0, 0, [](Canvas& c, int f) {
        const double w = 36 + 29 * f;
        c.RoundRect(1, 1, w, 22, 8);
        c.Fill(Paint::Vertical(1, 23, Shade(kGood, 0.35), kGood), true);
        c.Stroke(Shade(kGood, -0.5), 1.2);
        std::string label = "+";
        label += std::to_string(f + 1);
        c.TextIn(1, 0, 36, 24, label, 28, kWhite, 0.8, Shade(kGood, -0.6));
    });
    // The arrows are drawn 46 px apart from y 128, the rows 47 apart from 139: the templates' offset
    // centres each arrow on its row (within 3 px), the take-back one in the gap between the
    // row's digits and its bar. Their regions in the hit map follow.
    ButtonSheet("MNU_13_3.txt", "menu13/takeback", sample::kTakeBackShiftX, sample::kBonusArrowShiftY, 28, 28,
                "－");
    ButtonSheet("MNU_13_4.txt", "menu13/give", 0, sample::kBonusArrowShiftY, 28, 28, "＋");
}

// Where the order page draws member i's face, at (kOrderX + kOrderPitch i, kOrderFaceY), and, for a
// human, the name (at kOrderNameY); the longest name, four characters, is 80 pixels long.
constexpr int kOrderX = 103, kOrderPitch = 149, kOrderFaceY = 115, kOrderNameY = 248, kOrderNameWidth = 110;

void Rivals()
{
    Canvas bg(800, 600);
    Page(bg, "新遊戲：選擇電腦對手");
    const char* notes[4] = {"女．體力型", "女．運氣型", "男．氣質型", "男．魅力型"};
    for (int c = 0; c < 4; ++c) {
        const int x = 52 + 158 * c;
        Well(bg, x, 100, 150, 340, WithAlpha(kPaperDeep, 0xE0));
        bg.Save();
        bg.Translate(x + 15, 190);
        Face(bg, samplecast::kRivals[c].male, samplecast::kRivals[c].face);
        bg.Restore();
        bg.TextIn(x, 120, 150, 40, samplecast::kRivals[c].name, 24, kInk);
        bg.TextIn(x, 340, 150, 30, samplecast::kRivals[c].name, 22, kInk);
        bg.TextIn(x, 380, 150, 30, notes[c], 18, kInkSoft);
    }
    Text(bg, 60, 470, "選滿電腦人數後按確定。", 18, kInkSoft);
    Sheet("MNU_14_0.txt", "menu14/page.png", bg, 0, 0);
    Canvas tick(40, 40);
    tick.Circle(20, 20, 17);
    tick.Fill(Paint::Radial(15, 14, 24, Shade(kGood, 0.4), kGood), true);
    tick.Stroke(Shade(kGood, -0.5), 2);
    tick.MoveTo(10, 20), tick.LineTo(17, 28), tick.LineTo(30, 12);
    tick.Stroke(kWhite, 4);
    Sheet("MNU_14_2.txt", "menu14/tick.png", tick, 0, 0);
    StripSheet("MNU_14_1.txt", "menu14/highlight", 4, 632, 340, 52, 100, [](Canvas& c, int f) {
        c.RoundRect(158 * f + 2.5, 2.5, 145, 335, 8);
        c.Stroke(kLit, 5);
    });
}

void Order()
{
    Canvas bg(800, 600);
    Page(bg, "新遊戲：順序與顏色");
    for (int i = 0; i < 4; ++i) {
        const sample::MenuRect r = sample::FindRegion("images/menu15/testrange.pcx", i + 1);
        Well(bg, r.x, r.y, r.w, r.h, WithAlpha(kPaperDeep, 0xC0));
        // The plate of the member's name, where the page writes a human's and a computer's
        // portrait writes its own.
        sampleportraits::NamePlate(bg, kOrderX + kOrderPitch * i, kOrderNameY, kOrderNameWidth);
    }
    Text(bg, 60, 470, "點選玩家可交換顏色。", 18, kInkSoft);
    Sheet("MNU_15_0.txt", "menu15/page.png", bg, 0, 0);
    // The swatch of the setup's colour shows the colour the board gives it.
    auto swatch = [&](Canvas& c, double x, double y, double w, double h, int colour) {
        const int slot = sampleplayers::SlotOfSetupColour(colour);
        const Argb fill = kPlayers[slot];
        c.RoundRect(x + 1, y + 1, w - 2, h - 2, 6);
        c.Fill(Paint::Vertical(y, y + h, Shade(fill, 0.3), fill), true);
        c.Stroke(Shade(fill, -0.5), 1.5);
        c.TextIn(x, y, w, h, sampleplayers::kNames[slot], 20, sampleplayers::LabelInk(slot), 1.2,
                 slot == 3 ? kWhite : Shade(fill, -0.5));
    };
    StripSheet("MNU_15_1.txt", "menu15/colour", 4, 80, 30, 0, 0,
               [&](Canvas& c, int f) { swatch(c, 0, 0, 80, 30, f); });
    Canvas pop(100, 130);
    Window(pop, 0, 0, 100, 130);
    for (int r = 0; r < 4; ++r) {
        const sample::MenuRect b = sample::FindRegion("images/menu15/testcolor.pcx", r + 1);
        swatch(pop, b.x, b.y, b.w, b.h, r == 0 ? 3 : r == 1 ? 1 : r == 2 ? 2 : 0);
    }
    Sheet("MNU_15_2.txt", "menu15/popup.png", pop, 0, 0);
    StripSheet("MNU_15_3.txt", "menu15/turn", 4, 60, 30, 0, 0,
               [](Canvas& c, int f) { Sign(c, 0, 0, 60, 30, "第" + std::to_string(f + 1) + "位", 18); });
    const sample::MenuRect ok = sample::FindRegion("images/menu15/testrange.pcx", 5);
    ButtonSheet("MNU_15_4.txt", "menu15/ok", ok.x, ok.y, ok.w, ok.h, "開始遊戲");
    // A computer player's face at the size of a human's with its name beneath, where a human's
    // name stands (the page writes only the humans' names).
    StripSheet("MNU_15_5.txt", "menu15/computer", 4, kFaceWidth, kOrderNameY - kOrderFaceY + 24, 0, 0,
               [](Canvas& c, int f) {
                   sampleportraits::ComposerFace(c, samplecast::kRivals[f].male, samplecast::kRivals[f].face);
                   sampleportraits::PlateName(c, 0, kOrderNameY - kOrderFaceY, samplecast::kRivals[f].name);
               });
}

// The album's first tab holds the ending a partner's other chooser took (ending 15, photo 1 of the
// tab, which the stage's scripts record), since the second tab holds only the first fourteen
// endings; its other entries are photos of their own, and of those the entries 5, 26 and 27 have
// their pictures (a check that plants them in an album opens them).
constexpr int kLostEndingEntry = 0;
constexpr int kPhotoEntries[] = {5, 26, 27};

int PictureNumber(int e)
{
    static const int renumbered[6] = {30, 33, 34, 35, 36, 38};
    if (e >= 32) return e + 969;
    return (e + 1 >= 27 && e + 1 <= 32) ? renumbered[e + 1 - 27] : e + 1;
}

// The album's name of entry e: the first page's 32 endings, then the second page's special ones.
std::string AlbumLabel(int e)
{
    return e < 32 ? "結局 " + std::to_string(e + 1) : "特別篇 " + std::to_string(e - 31);
}

// The picture album entry e opens (0-45): the ending it stands for, or a photo.
Image AlbumPicture(int e)
{
    if (e >= 32) return samplestage::EndingPicture(e - 31);
    if (e == kLostEndingEntry) return samplestage::EndingPicture(15);
    Canvas img(800, 600);
    Sky(img, 800, 600, e % 2 ? Daylight::kDusk : Daylight::kNight, e);
    Hills(img, 800, 480, kGrassDark, e);
    Ground(img, 800, 480, 600, kGrassDark);
    Heart(img, 400, 230, 140);
    img.TextIn(0, 330, 800, 60, AlbumLabel(e), 48, kWhite, 2, kWoodDark);
    img.TextIn(0, 520, 800, 30, "按一下返回相簿", 20, kWhite, 1.5, kWoodDark);
    return img.ToImage();
}

constexpr double kThumbScale = 100.0 / 800;

void Gallery(const std::string& dir)
{
    Canvas bg(800, 600);
    Page(bg, "結局相簿");
    Text(bg, 480, 127, "已取得", 20);
    Text(bg, 620, 127, "/", 24);
    Sheet("MNU_16_0.txt", "menu16/page.png", bg, 0, 0);
    // Thumbnails: a small framed scene per ending; the last one is the sealed card a slot shows
    // while its ending is locked.
    Sheet("MNU_16_1.txt", GridName("menu16/thumbs", 47, 10, 5),
          Grid(47, 10, 100, 70,
               [](Canvas& c, int f) {
                   c.RoundRect(2, 2, 96, 66, 6);
                   if (f == 46) {
                       c.Fill(Paint::Vertical(0, 70, 0xFF8A8A90, 0xFF5A5A60), true);
                       c.Stroke(kWoodDark, 2);
                       c.TextIn(0, 0, 100, 70, "未取得", 18, 0xFFE0E0E0);
                       return;
                   }
                   // The picture the entry opens, an eighth of its size.
                   c.Save();
                   c.Clip();
                   c.Save();
                   c.Scale(kThumbScale, kThumbScale);
                   c.Picture(AlbumPicture(f), 0, 0);
                   c.Restore();
                   c.Rect(0, 48, 100, 22);
                   c.Fill(0xC0FFFFFF);
                   c.Restore();
                   c.RoundRect(2, 2, 96, 66, 6);
                   c.Stroke(kWood, 2.5);
                   // Counted within its page as a player counts them, not by the picture's number.
                   c.TextIn(0, 48, 100, 22, AlbumLabel(f), 16, kInk);
               }),
          0, 0, 47);
    Digits("MNU_16_2.txt", "menu16/digits", 18, 26, kInk);
    const sample::MenuRect back = sample::FindRegion("images/menu16/testhit.pcx", 4);
    ButtonSheet("MNU_16_3.txt", "menu16/back", back.x, back.y, back.w, back.h, "返回標題");
    const sample::MenuRect toggle = sample::FindRegion("images/menu16/testhit.pcx", 3);
    ButtonSheet("MNU_16_4.txt", "menu16/page", toggle.x, toggle.y, toggle.w, toggle.h, "換頁");
    StripSheet("MNU_16_5.txt", "menu16/tabs", 2, 250, 40, 80, 120, [](Canvas& c, int f) {
        Tab(c, 1, 1, 118, 38, "結局", f == 0, 20);
        Tab(c, 131, 1, 118, 38, "特別篇", f == 1, 20);
    });

    for (int e : {kLostEndingEntry, kPhotoEntries[0], kPhotoEntries[1], kPhotoEntries[2]}) {
        char key[32], picture[40];
        std::snprintf(key, sizeof key, "SCN_ED_%04d.txt", PictureNumber(e));
        std::snprintf(picture, sizeof picture, "ending/ed%04d.png", PictureNumber(e));
        Sheet(key, picture, AlbumPicture(e), 0, 0);
    }
    WriteSampleWorldAlbum(dir);
}

// The setup's music: a short bright loop.
void SetupMusic(const std::string& dir)
{
    WriteMusic(
        dir + "/sounds/Music/1001.mp3",
        MusicLoop({0, 4, 7, 4, 5, 9, 7, -1, 4, 2, 0, 2, 4, 4, 0, -1}, 0.2, 523, Wave::kTriangle, 44100),
        44100);
}

} // namespace

void WriteSampleWorldAlbum(const std::string& dir)
{
    // A new world's album holds nothing yet: every ending is the player's to reach.
    const std::string album(48 * 4, '\0');
    if (!qvtools::WriteBytes(dir + "/photo.dat", std::vector<uint8_t>(album.begin(), album.end())))
        throw std::runtime_error("sample world: cannot write photo.dat");
}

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
