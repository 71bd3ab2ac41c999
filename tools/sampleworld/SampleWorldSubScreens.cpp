// The stage's screens in the sample world: the roulette's board and highlight, the results board,
// the gift and the shop with their item icons and the shop's hit map, the partner choice, the final
// profile, the hairstyle panels, the portrait doll's parts, their texts and the hairstyle's sound.
// Each is drawn in the sample world's style and says in Big5 what it is.
#include "SampleWorld.h"
#include "art/People.h"
#include "art/Pieces.h"
#include "art/Scenery.h"
#include "art/Things.h"
#include "art/Tones.h"
#include "media/WaveWriter.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleMenuLayout.h"
#include "sampleworld/SamplePortraits.h"
#include "sampleworld/SampleStage.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleWorldData.h"

#include "platform/Encoding.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qvart;
using namespace qvart::palette;
using namespace artsheet;
using plat::Image;

// The partners (npc 1001-1012) by the order the screens number them: 0-5 are 1007-1012 and 7-12
// 1001-1006 (6 and 13 are the "not met" cards).
int PartnerOfFrame(int f)
{
    return f < 6 ? 1007 + f : 1001 + (f - 7);
}

constexpr Argb kRose = 0xFFD06080;

// The results boards draw player s's portrait at (kResultsX + 124 s, 116) and a human's name at
// (kNameX, kNameY) from it, as the profile does from its portrait at (556, 142); names are at most
// four characters, 80 pixels long.
constexpr int kResultsX = 202, kResultsNameY = 251, kNameX = 20, kNameY = kResultsNameY - 116,
              kNameWidth = 80;

// ---- roulette ----

// The roulette draws the highlight of place i (0-17) at (69 + 108 (i % 3), 51 + 84 (i / 3)): six
// rows of 84, whose last two would lie under the dialogue window's lines (from y 436). So the board
// (background 90) keeps places 0-11 in four rows on the left and sets places 12-17 in two rows on
// the right, above the window; each frame of the highlight (one animation a place) shows it where
// its place's card is, through the template's offset and the frame's own margin.
constexpr int kRouletteRightX = 430, kRouletteRightY = 196;
constexpr int kRouletteShiftY = 51 + 84 * 4 - kRouletteRightY; // rows 4 and 5 rise this far
constexpr int kRouletteFrameW = kRouletteRightX - 69 + 108, kRouletteFrameH = kRouletteShiftY + 84;

// The top-left of place i's card on the screen.
void RouletteCard(int i, int& x, int& y)
{
    const bool right = i >= 12;
    x = (right ? kRouletteRightX : 69) + 108 * (i % 3);
    y = (right ? kRouletteRightY - 84 * 4 : 51) + 84 * (i / 3);
}

void Roulette()
{
    Canvas bg(800, 600);
    bg.PaintAll(Paint::Vertical(0, 600, 0xFF28406A, 0xFF142038));
    for (int i = 0; i < 40; ++i) Star(bg, 420 + (i * 97) % 370, 20 + (i * 61) % 400, 2 + i % 3, 0x80FFE8A0);
    Window(bg, 58, 40, 346, 358);
    Window(bg, kRouletteRightX - 11, kRouletteRightY - 11, 346, 190);
    for (const sampletown::Place& place : sampletown::kPlaces) {
        if (place.destination < 0) continue;
        int x, y;
        RouletteCard(place.destination, x, y);
        bg.RoundRect(x + 4, y + 4, 100, 76, 8);
        bg.Fill(Paint::Vertical(y, y + 84, kWhite, kPaperDeep), true);
        bg.Stroke(kWood, 1.5);
        bg.Circle(x + 20, y + 22, 13);
        bg.Fill(kButton, true);
        bg.Stroke(kWoodDark, 1.2);
        bg.TextIn(x + 7, y + 9, 26, 26, std::to_string(place.destination + 1), 16, kWhite);
        // A little house over the name.
        bg.Polygon({{x + 58, y + 12}, {x + 76, y + 26}, {x + 40, y + 26}});
        bg.Fill(kRoofs[place.destination % 6]);
        bg.Rect(x + 44, y + 26, 28, 16);
        bg.Fill(kWalls[place.destination % 6], true);
        bg.Stroke(kWoodDark, 1);
        bg.TextIn(x + 4, y + 46, 100, 30, place.name, FitHeight(place.name, 96, 30, 18), kInk);
    }
    // The screen's name over the right-hand cards, with a small wheel beside it.
    const double cx = 720, cy = 110, r = 56;
    for (int s = 0; s < 12; ++s) {
        bg.MoveTo(cx, cy);
        bg.Arc(cx, cy, r, s * 3.14159265 / 6, (s + 1) * 3.14159265 / 6);
        bg.Close();
        bg.Fill(s % 2 ? kLit : kPlayers[s / 2 % 4], true);
        bg.Stroke(kWhite, 1.5);
    }
    bg.Circle(cx, cy, r);
    bg.Stroke(kGold, 4);
    bg.Circle(cx, cy, 10);
    bg.Fill(Paint::Radial(cx - 3, cy - 3, 12, kWhite, kGold), true);
    bg.Stroke(kWoodDark, 1.5);
    bg.Text(545, 40, "命運輪盤", 44, kGold, Align::kCentre, 2, kWoodDark);
    bg.Text(545, 100, "決定下一個目的地", 22, kWhite, Align::kCentre);
    Sheet("SCN_BG_0090.txt", "scene/bg_0090.png", bg, 0, 0);
    // Six frames a row, as no picture may be wider than 4096.
    Sheet("SCN_SE_0003.txt", "scene/roulette-18-6-3.png",
          Grid(18, 6, kRouletteFrameW, kRouletteFrameH,
               [](Canvas& c, int i) {
                   int x, y;
                   RouletteCard(i, x, y);
                   c.Translate(x - (69 + 108 * (i % 3)), y - (51 + 84 * (i / 3) - kRouletteShiftY));
                   c.RoundRect(3, 3, 102, 78, 9);
                   c.Fill(0x30FFE040, true);
                   c.Stroke(kLit, 5, true);
                   c.Stroke(kLitTop, 2);
                   Star(c, 94, 14, 9);
               }),
          0, -kRouletteShiftY, 18);
}

// ---- results board ----

void Results()
{
    const char* titles[3] = {"期中成績單", "期末成績單", "學年總評"};
    StripSheet("SCN_SE_0008.txt", "scene/results_title", 3, 400, 60, 0, 0, [&](Canvas& c, int f) {
        c.Polygon({{0, 8}, {30, 8}, {22, 30}, {30, 52}, {0, 52}});
        c.Polygon({{400, 8}, {370, 8}, {378, 30}, {370, 52}, {400, 52}});
        c.Fill(Shade(kBad, -0.3));
        c.RoundRect(20, 2, 360, 56, 8);
        c.Fill(Paint::Vertical(0, 60, Shade(kBad, 0.2), Shade(kBad, -0.15)), true);
        c.Stroke(kGold, 3);
        c.TextIn(20, 2, 360, 56, titles[f], 34, kGold, 2, kWoodDark);
    });
    // Boards drawn at (46, 120); the players' columns stand at screen x 202, 326, 451 and 575. They
    // follow the party's order, which the setup deals apart from the colours, so they wear none.
    // A row is the screen's y of what the board shows there and how tall that is (the players'
    // faces and names; digits, stamps); its caption stands in the middle of it, and the rule above
    // it halfway between the row before and its own top, so that no rule crosses a digit.
    struct Row
    {
        int y, h;
        std::string caption;
    };
    const auto board = [](const char* key, const char* picture, const std::vector<Row>& rows) {
        Canvas c(708, 440);
        Window(c, 0, 0, 708, 440);
        for (int p = 0; p < 4; ++p) {
            const double x = 202 - 46 + 124 * p - 8;
            Well(c, x, 12, 116, 416, WithAlpha(kPaperDeep, 0xD0));
            c.Rect(x, 12, 116, 6);
            c.Fill(kWood);
            // The plate of the player's name beneath its portrait.
            sampleportraits::NamePlate(c, kResultsX + 124 * p + kNameX - 46, kResultsNameY - 120, kNameWidth);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const double y = rows[i].y - 120;
            if (i > 0) {
                const double rule = (rows[i - 1].y + rows[i - 1].h + rows[i].y) / 2.0 - 120;
                c.MoveTo(14, rule);
                c.LineTo(694, rule);
                c.Stroke(WithAlpha(kWood, 0x60), 1);
            }
            c.Text(18, i > 0 ? y + (rows[i].h - 20) / 2 : y, rows[i].caption, 20, kInk);
        }
        Sheet(key, picture, c, 0, 0);
    };
    // The faces at y 116 and the names beneath them down to 273; digits 34 and 28 px tall; the
    // stamps 40.
    board("SCN_SE_0007.txt", "scene/results_board.png",
          {{140, 133, "玩家"}, {300, 34, "成績"}, {360, 40, "及格"}, {413, 34, "名次"}});
    board("SCN_SE_0009.txt", "scene/results_board2.png",
          {{140, 133, "玩家"},
           {288, 28, "學業"},
           {324, 28, "運動"},
           {361, 28, "藝術"},
           {399, 28, "社交"},
           {436, 28, "合計"},
           {466, 28, "名次"}});
    // Stamps: a green ring for a pass, a red one for a fail.
    const auto stamp = [](const char* key, const char* picture, const char* label, Argb colour) {
        Canvas c(90, 40);
        c.RoundRect(3, 3, 84, 34, 12);
        c.Fill(WithAlpha(kWhite, 0xD0), true);
        c.Stroke(colour, 3);
        c.TextIn(3, 3, 84, 34, label, FitHeight(label, 76, 30, 22), colour);
        Sheet(key, picture, c, -20, 0);
    };
    stamp("SCN_SE_0004.txt", "scene/results_pass.png", "及格", kGood);
    stamp("SCN_SE_0005.txt", "scene/results_fail.png", "不及格", kBad);
    Digits("SCN_SE_0006.txt", "scene/results_digits", 24, 34, kInk);
    Digits("SCN_SE_0014.txt", "scene/results_digits2", 20, 28, kInk);
}

// ---- gift and shop ----

// The item bag's parts the gift and the shop share: the close box lit (at 547, 404 on the bag's
// own page), the hover highlight, the frame of the text box, the icons.
void ItemParts()
{
    plat::Image close = sampleart::Blank(73, 77);
    sampleart::CloseBoxFace(close, 0, 0, true);
    Sheet("MNU_2_2.txt", "menu02/close_lit.png", close, 547, 404, 1);
    Canvas highlight(140, 50);
    highlight.RoundRect(2, 2, 136, 46, 8);
    highlight.Fill(0x40FFE060, true);
    highlight.Stroke(kLit, 4);
    Sheet("MNU_2_3.txt", "menu02/highlight.png", highlight, 0, 0);
    // The frame of the text box: the bag draws it at (0, 0) and its box stands at x 343, the gift and
    // the shop draw it at (-200, 0) and theirs stands at x 143. Their grids do not stand 200 apart,
    // so the frame leaves the cells to each page.
    const sample::MenuRect box = sample::kItemTextFrame;
    const int shift = sample::kItemTextFrameShift;
    Canvas frame(800, 600);
    frame.RoundRect(box.x - shift, box.y, box.w, box.h, 10);
    frame.Stroke(kGold, 3);
    Sheet("MNU_2_4.txt", "menu02/frame.png", frame, shift, 0);

    std::vector<std::string> names[3];
    std::vector<int> ids[3];
    for (auto& n : names) n.assign(30, "");
    for (auto& i : ids) i.assign(30, 0);
    for (const qvtools::ItemDef& item : SampleWorldItems()) {
        const int sheet = item.id < 2000 ? 0 : item.id <= 3000 ? 1 : 2;
        int index = item.id % 1000 - 1;
        if (item.id >= 3101 && item.id <= 3200) index -= 100;
        if (item.id >= 3201) index -= 188;
        if (index >= 0 && index < 30) {
            names[sheet][static_cast<size_t>(index)] = item.name;
            ids[sheet][static_cast<size_t>(index)] = static_cast<int>(item.id);
        }
    }
    const Argb tints[3] = {0xFF5878B8, 0xFFC86888, 0xFF58A078};
    for (int s = 0; s < 3; ++s)
        // 30 frames in one row must stay within the 4096-pixel picture limit.
        StripSheet("MNU_2_i" + std::to_string(s + 1) + ".txt", "menu02/icons" + std::to_string(s + 1), 30,
                   136, 50, 0, 0, [&](Canvas& c, int f) {
                       const size_t i = static_cast<size_t>(f);
                       c.RoundRect(3, 3, 130, 44, 7);
                       c.Fill(Paint::Vertical(3, 47, Shade(tints[s], 0.45), tints[s]), true);
                       c.Stroke(Shade(tints[s], -0.5), 1.5);
                       const int id = ids[s][i] ? ids[s][i] : (s + 1) * 1000 + f + 1;
                       c.Circle(26, 25, 18);
                       c.Fill(WithAlpha(kWhite, 0xC0));
                       ItemSymbol(c, id, 26, 25, 30);
                       // Names are Big5 already.
                       const std::string name = plat::Cp950ToUtf8(names[s][i]);
                       if (!name.empty())
                           c.TextIn(46, 3, 86, 44, name, FitHeight(name, 84, 40, 18), kWhite, 1.2,
                                    Shade(tints[s], -0.6));
                   });
}

// A page of the item grid: the text box at (143, 40), the grid's cells, the close box.
Canvas& ItemPage(Canvas& page, const std::string& title, int closeX)
{
    // The title on a sign at the window's top right, clear of the money line in its band and of
    // the text box.
    Window(page, 30, 150, 540, 345);
    page.RoundRect(44, 164, 512, 36, 6);
    page.Fill(Paint::Vertical(164, 200, kButtonTop, kButton));
    Sign(page, 456, 100, 110, 46, title, 26);
    const sample::MenuRect box = sample::kItemTextFrame;
    Well(page, box.x - sample::kItemTextFrameShift + 1, box.y + 1, box.w - 2, box.h - 2, 0xFF3A4258);
    Well(page, 150, 201, 280, 250, WithAlpha(kPaperDeep, 0xF0));
    sampleart::CloseBoxFace(page, closeX, 404, false);
    return page;
}

void Gift()
{
    Canvas page(800, 600);
    ItemPage(page, "送禮物", 447);
    // Left of the partner's portrait, which the stage shows on the right half.
    Heart(page, 60, 230, 40);
    page.Text(48, 270, "選一件", 18, kInk);
    page.Text(48, 294, "禮物送", 18, kInk);
    page.Text(48, 318, "給對方", 18, kInk);
    Sheet("MNU_5_0.txt", "menu05/page.png", page, 100, 0);
}

void Shop()
{
    Canvas page(800, 600);
    ItemPage(page, "商店", 447);
    page.Text(290, 182, "金錢", 18, kInk);
    DrawThing(page, Thing::kCoin, 276, 191, 20);
    Sheet("MNU_4_0.txt", "menu04/page.png", page, -20, 0);
    const sample::MenuRect buy = sample::FindRegion(sample::kShopMap, 1);
    const sample::MenuRect sell = sample::FindRegion(sample::kShopMap, 2);
    // Drawn at (20, 0): the two tabs in the map's places, the chosen one lit.
    StripSheet("MNU_4_1.txt", "menu04/tabs", 2, 120, 193, 0, sample::kShopMapY, [&](Canvas& c, int f) {
        Button(c, 0, buy.y, buy.w, buy.h, "買", f == 0 ? ButtonState::kHover : ButtonState::kNormal, 32);
        Button(c, 0, sell.y, sell.w, sell.h, "賣", f == 1 ? ButtonState::kHover : ButtonState::kNormal, 32);
    });
    // The page buttons and the page mark serve the system menu's slot pages as well, which draw
    // them 100 further right: one layout for both (SampleMenuLayout.h).
    const sample::MenuRect previous = sample::kPreviousPage, next = sample::kNextPage,
                           mark = sample::kPageMark;
    const int dx = sample::kPageButtonsMapX, dy = sample::kPageButtonsMapY;
    ButtonSheet("MNU_4_3.txt", "menu04/previous", previous.x + dx, previous.y + dy, previous.w, previous.h,
                "上頁");
    ButtonSheet("MNU_4_4.txt", "menu04/next", next.x + dx, next.y + dy, next.w, next.h, "下頁");
    StripSheet("MNU_4_2.txt", "menu04/pagemark", sample::kPageMarkFrames, mark.w, mark.h, mark.x, mark.y,
               [&](Canvas& c, int f) {
                   Well(c, 1, 1, mark.w - 2, mark.h - 2, kPaperDeep);
                   if (f > 0) c.TextIn(0, 0, mark.w, mark.h, "第 " + std::to_string(f) + " 頁", 18, kInk);
               });
    StripSheet("MNU_4_5.txt", "menu04/digits", 11, 10, 16, 0, 0,
               [](Canvas& c, int f) { c.TextIn(0, 0, 10, 16, f == 10 ? "-" : std::to_string(f), 16, kInk); });
}

// ---- partner choice ----

void PartnerChoice()
{
    Canvas bg(800, 600);
    bg.PaintAll(Paint::Vertical(0, 600, 0xFFFCE8EE, 0xFFF0C8D8));
    for (int i = 0; i < 14; ++i)
        Heart(bg, 40 + (i * 137) % 740, 30 + (i * 89) % 540, 16 + i % 3 * 6, 0x40E04868);
    Sign(bg, 80, 30, 640, 50, "最後的選擇：你想和誰在一起？", 28, kRose);
    bg.Text(400, 500, std::string("點一下對方的照片，再按「") + kYesLabel + "」。", 20, kInk, Align::kCentre);
    Sheet("SCN_SE_0012.txt", "scene/partner_back.png", bg, 0, 0);
    // Animations 0-5 the partners of kind-1 players, 7-12 those of kind-0 players, 6 and 13 not met.
    StripSheet("SCN_SE_0010.txt", "scene/partners", 14, 135, 175, 0, 0, [](Canvas& c, int f) {
        const bool unmet = f == 6 || f == 13;
        c.RoundRect(5, 5, 125, 165, 8);
        c.Fill(unmet ? Paint::Vertical(0, 175, 0xFFA0A0A8, 0xFF707078)
                     : Paint::Vertical(0, 175, 0xFFFFF8F0, 0xFFF4D8C8),
               true);
        c.Stroke(kWood, 3);
        if (unmet) {
            c.TextIn(5, 30, 125, 60, "？", 48, kWhite, 1.5, 0xFF505058);
            c.TextIn(5, 110, 125, 40, "尚未認識", 20, kWhite, 1.2, 0xFF505058);
            return;
        }
        const int id = PartnerOfFrame(f);
        Bust(c, id, 8, 8, 119, 128, 0.5);
        c.Rect(5, 136, 125, 34);
        c.Fill(WithAlpha(kWhite, 0xD8));
        c.TextIn(5, 136, 125, 32, samplecast::NameOf(id), 20, kInk);
    });
    Canvas highlight(135, 175);
    highlight.RoundRect(3, 3, 129, 169, 9);
    highlight.Stroke(kLit, 6, true);
    highlight.Stroke(kLitTop, 2);
    Sheet("SCN_SE_0011.txt", "scene/partner_highlight.png", highlight, 0, 0);
    StripSheet("SCN_SE_0013.txt", "scene/hearts", 5, 125, 24, 0, 0, [](Canvas& c, int f) {
        for (int h = 0; h < 5; ++h) Heart(c, 12 + 24 * h, 12, 20, h <= f ? kHeart : 0x60A09090);
    });
}

// ---- profile and hairstyle ----

void Profile()
{
    // Drawn at (0, 44): the labels stand left of the screen places where the numbers go.
    Canvas page(800, 512);
    Window(page, 0, 0, 800, 512);
    const struct
    {
        const char* label;
        int x, y;
    } labels[] = {{"體力", 90, 99},    {"智力", 282, 99},  {"氣質", 90, 141},  {"魅力", 282, 141},
                  {"運氣", 90, 183},   {"才藝", 282, 183}, {"人氣", 90, 225},  {"金錢", 282, 225},
                  {"學業", 230, 272},  {"運動", 230, 314}, {"藝術", 230, 356}, {"社交", 230, 398},
                  {"好感度", 242, 516}};
    for (const auto& l : labels) {
        Well(page, l.x - 74, l.y - 48, 150, 28, WithAlpha(kPaperDeep, 0xD0));
        page.Text(l.x - 70, l.y - 44, l.label, 18, kInk);
    }
    // The plate of the name beneath the portrait at (556, 142), on the page drawn 44 lower.
    sampleportraits::NamePlate(page, 556 + kNameX, 142 + kNameY - 44, kNameWidth);
    page.Text(640, 16, "最後的檔案", 26, kRose, Align::kCentre, 1.5, kWhite);
    Heart(page, 530, 30, 24);
    Sheet("SCN_SE_0016.txt", "scene/profile_page.png", page, 0, 0);
    StripSheet("SCN_SE_0015.txt", "scene/profile_digits", 12, 12, 18, 0, 0, [](Canvas& c, int f) {
        if (f < 10) c.TextIn(0, 0, 12, 18, std::to_string(f), 18, kInk);
        if (f == 11) {
            c.Rect(2, 8, 8, 2);
            c.Fill(kInk);
        }
    });
    // Animations 0-5 the partners 1007-1012, 7-12 the partners 1001-1006.
    StripSheet("SCN_SE_0017.txt", "scene/profile_partner", 13, 200, 70, 0, 0, [](Canvas& c, int f) {
        if (f == 6) return;
        const int id = PartnerOfFrame(f);
        c.RoundRect(2, 2, 196, 66, 10);
        c.Fill(Paint::Vertical(0, 70, 0xFFFFF0F4, 0xFFF4C8D8), true);
        c.Stroke(kRose, 2);
        Bust(c, id, 6, 5, 56, 60, 0.3);
        c.TextIn(64, 6, 130, 26, "伴侶", 16, kRose);
        c.TextIn(64, 30, 130, 34, samplecast::NameOf(id), 22, kInk);
    });
}

// The hairstyle's bust: the head's middle at (150, 205) from where the hair is drawn, which stands
// (62, -75) from the first panel and (105, -45) from the second.
void HairBox(Canvas& c, double x, double y)
{
    c.Translate(x, y + 60);
    c.Scale(2.5, 2.5);
}

void Hairstyle(const std::string& dir)
{
    Canvas bg(800, 512);
    bg.PaintAll(Paint::Vertical(0, 512, 0xFFE8F0F8, 0xFFC8D8E8));
    for (int i = 0; i < 8; ++i) {
        bg.Rect(0, 64 * i, 800, 32);
        bg.Fill(0x18FFFFFF);
    }
    Sign(bg, 664, 16, 126, 48, "新的髮型", 26);
    // Scissors and a comb by the sign.
    bg.Circle(700, 110, 10), bg.Circle(730, 110, 10);
    bg.Stroke(kInk, 3);
    bg.MoveTo(706, 102), bg.LineTo(748, 70);
    bg.MoveTo(724, 102), bg.LineTo(682, 70);
    bg.Stroke(0xFF9098A0, 4);
    Sheet("SCN_SE_0018.txt", "scene/hair_back.png", bg, 0, 0);
    for (int k = 0; k < 2; ++k) {
        const bool male = k == 0;
        Canvas panel(512, 512);
        Window(panel, 0, 0, 512, 512);
        panel.Save();
        panel.RoundRect(12, 12, 488, 488, 10);
        panel.Clip();
        panel.PaintAll(
            Paint::Radial(256, 200, 360, male ? 0xFFE8F0FC : 0xFFFCEAF0, male ? 0xFFA8C0E0 : 0xFFE0A8C0));
        const double hx = male ? 62 : 105, hy = male ? -75 : -45;
        // Shoulders, then the head under where the hair goes.
        panel.RoundRect(hx, hy + 205 + 115, 300, 300, 80);
        panel.Fill(
            Paint::Vertical(hy + 350, hy + 600, Shade(male ? kButton : kRose, 0.3), male ? kButton : kRose),
            true);
        panel.Stroke(kWoodDark, 2);
        // A hairdresser's head without a face: the hair shown on it is the player's, and no
        // player's face stands under it.
        panel.Save();
        HairBox(panel, hx, hy);
        FaceBase(panel, male, samplestage::kHairdresserHead, false);
        panel.Restore();
        panel.Restore();
        panel.Text(28, 456, male ? "髮型（男）" : "髮型（女）", 24, kInk);
        Sheet(Number("SCN_SE_%04d.txt", 19 + k), Number("scene/hair_panel%d.png", k), panel, 0, 0);
    }
    // The hair of each player as the face composer draws it: 0-9 a boy's first look, 20-29 a
    // girl's, and the computers' own (profiles 1 and 2 the girls 30 and 31, 3 and 4 the boys 10
    // and 11).
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
        Canvas hair(300, 300);
        HairBox(hair, 0, 0);
        const int rival = n == 30 ? 0 : n == 31 ? 1 : n == 10 ? 2 : n == 11 ? 3 : -1;
        if (rival >= 0)
            FaceHair(hair, samplecast::kRivals[rival].face[0], samplecast::kRivals[rival].male);
        else
            FaceHair(hair, n % 10, n < 20);
        Sheet(Number("SCN_SE_HAIR_%04d.txt", n), Number("scene/hair_%04d.png", n), hair, 0, 0);
    }
    // A snip of the scissors.
    qvtools::WaveDef layout;
    layout.data = EffectPcm({{2400, 0.04, 1200, Wave::kNoise, 0.35},
                             {0, 0.05},
                             {2600, 0.04, 1300, Wave::kNoise, 0.35},
                             {880, 0.12, 1320, Wave::kSine, 0.4}});
    if (!qvtools::WriteBytes(dir + "/sounds/Sound/5049.wav", qvtools::MakeWave(layout)))
        throw std::runtime_error("sample world: could not write sounds/Sound/5049.wav");
}

// ---- the portrait doll ----

// The dressed portrait, 200 pixels wide at the right of the screen: a body with the composer's
// head, the player's composed face parts, clothes (the outfits' numbers 0-9, 20-29 for kind 1) and
// hair (0-9, 10-19). Each part picture is the composer's layer of the same look, enlarged onto the
// doll's head: the board hands the doll looks 2, 1, 3 and 4 as its face, eyebrows, nose and mouth,
// so those four pictures show the composer's parts 2, 1, 3 and 4, and the hair its part 0.
void Doll()
{
    constexpr double kScale = 1.2; // the composer's face box onto the doll's head
    for (int k = 0; k < 2; ++k) {
        const bool male = k == 0;
        const std::string kind = Number("%04d", k);
        const auto& off = samplestage::kDollOffsets[k];
        const double hx = samplestage::kDollHead[k][0], hy = samplestage::kDollHead[k][1];
        const Argb skin = kSkins[0];
        const int shift = samplestage::kDollShiftX[k];
        // Where the composer's face box stands on the body: its head's middle (60, 58) on the doll's.
        const double fx = hx - 60 * kScale, fy = hy - 58 * kScale;
        Canvas body(200, 600);
        // The arms, then the legs: trousers and shoes for a boy, a girl's legs in socks and shoes.
        body.RoundRect(hx - 78, 170, 26, 200, 12);
        body.RoundRect(hx + 52, 170, 26, 200, 12);
        body.Fill(Shade(skin, -0.06), true);
        body.Stroke(Shade(skin, -0.45), 1.4);
        for (int side = -1; side <= 1; side += 2) {
            const double x = side < 0 ? hx - 40 : hx + 6;
            if (male) {
                body.Rect(x - 2, 396, 38, 176);
                body.Fill(qvart::kDollTrousers, true);
                body.Stroke(Shade(qvart::kDollTrousers, -0.5), 1.4);
            } else {
                body.RoundRect(x + 2, 400, 30, 170, 10);
                body.Fill(Shade(skin, -0.06), true);
                body.Stroke(Shade(skin, -0.45), 1.4);
                body.Rect(x + 2, 530, 30, 40);
                body.Fill(kWhite, true);
                body.Stroke(0xFFB0B0B8, 1);
            }
            body.RoundRect(x - 4 + (side < 0 ? -6 : 0), 568, 48, 22, 10);
            body.Fill(qvart::kDollShoes, true);
            body.Stroke(Shade(qvart::kDollShoes, -0.5), 1.2);
        }
        body.Save();
        body.Translate(fx, fy);
        body.Scale(kScale, kScale);
        FaceBase(body, male, skin, false);
        body.Restore();
        Sheet("MD_BODY_" + kind + ".txt", "doll/body" + kind + ".png", body, shift, 0);
        // A part picture covers the face box enlarged; its template offset puts it there from the
        // point the doll draws that part at (its part offset), the fraction kept inside the picture.
        const int ox = static_cast<int>(std::floor(fx)), oy = static_cast<int>(std::floor(fy));
        const int w = static_cast<int>(std::ceil(kFaceWidth * kScale)) + 2,
                  h = static_cast<int>(std::ceil(kFaceHeight * kScale)) + 2;
        const auto part = [&](const std::string& key, const std::string& stem, int frames, int at,
                              int layer) {
            StripSheet(key, stem, frames, w, h, ox + shift - off[at][0], oy - off[at][1],
                       [&](Canvas& c, int f) {
                           c.Translate(fx - ox, fy - oy);
                           c.Scale(kScale, kScale);
                           FacePart(c, layer, f, male);
                       });
        };
        part("MD_FACE_" + kind + ".txt", "doll/face" + kind, 8, 0, 2);
        part("MD_EYEBROWS_" + kind + ".txt", "doll/eyebrows" + kind, 5, 1, 1);
        part("MD_NOSE_" + kind + ".txt", "doll/nose" + kind, 5, 2, 3);
        part("MD_MOUTH_" + kind + ".txt", "doll/mouth" + kind, 7, 3, 4);
        // Clothes: the outfits' own garments (numbers 0-9, 20-29 for kind 1).
        for (int c = 0; c < 10; ++c) {
            const int number = c + 20 * k;
            Canvas clothes(220, 450);
            DollOutfit(clothes, hx - off[4][0], c, k == 1);
            Sheet(Number("MD_CLOTHES_%04d.txt", number), Number("doll/clothes_%04d.png", number), clothes,
                  shift, 0);
        }
        // Hair: the composer's ten cuts of the kind, two pixels higher as the composer draws them.
        for (int n = 0; n < 10; ++n) {
            Canvas hair(w, h);
            hair.Translate(fx - ox, fy - oy);
            hair.Scale(kScale, kScale);
            hair.Translate(0, -2);
            FacePart(hair, 0, n, male);
            Sheet(Number("MD_HAIR_%04d.txt", n + 10 * k), Number("doll/hair_%04d.png", n + 10 * k), hair,
                  ox + shift - off[5][0], oy - off[5][1]);
        }
    }
    // A computer player's small portrait, one animation per profile (rivals 1-2 girls, 3-4 boys):
    // its face at the size of a human's, its name where the screens write a human's, on the plate
    // the page has there.
    StripSheet("MD_SBODY_0002.txt", "doll/small", 4, kFaceWidth, kNameY + 24, 0, 0, [](Canvas& c, int f) {
        sampleportraits::ComposerFace(c, samplecast::kRivals[f].male, samplecast::kRivals[f].face);
        sampleportraits::PlateName(c, kNameX, kNameY, samplecast::kRivals[f].name);
    });
}

void Texts()
{
    const struct
    {
        uint32_t id;
        const char* text;
    } texts[] = {
        {30, "要買下這件東西嗎？"},
        {31, "要賣掉這件東西嗎？"},
        {32, "要把這件禮物送出去嗎？"},
        {33, "就決定是這個人了嗎？"},
        {61, "拿到第一名，獎金四千元！"},
        {62, "不到六十分，要休息兩回合。"},
        {63, "表現最好，好感度都上升了！"},
        {74, "錢不夠，買不起。"},
        {75, "這一類的道具已經放滿了。"},
        {113, "售價 "},
        {114, "收購 "},
    };
    for (const auto& t : texts) AddSampleText(t.id, sampleart::Big5(t.text));
}

} // namespace

void WriteSampleWorldSubScreens(const std::string& dir)
{
    Texts();
    Roulette();
    Results();
    ItemParts();
    Gift();
    Shop();
    PartnerChoice();
    Profile();
    Hairstyle(dir);
    Doll();
}
