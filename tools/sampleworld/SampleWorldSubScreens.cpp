// The stage's screens in the sample world: the roulette's board and highlight, the results board,
// the gift and the shop with their item icons and the shop's hit map, the partner choice, the final
// profile, the hairstyle panels, the portrait doll's parts, their texts and the hairstyle's sound.
// Every picture is a labelled placeholder that says in Big5 what it is.
#include "SampleWorld.h"
#include "media/WaveWriter.h"
#include "sampleworld/SampleArt.h"
#include "sampleworld/SampleMenuLayout.h"
#include "sampleworld/SampleTown.h"
#include "sampleworld/SampleWorldData.h"

#include "platform/Encoding.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace sampleart;

constexpr Argb kGold = 0xFFE8C050;
constexpr Argb kRose = 0xFFD06080;
constexpr Argb kSky = 0xFF6080B0;

std::string Number(const char* format, int n)
{
    char text[40];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The partners' names as item.dat and npc.dat give them.
const char* const kPartners[12] = {"李安琪", "周曉雯", "吳佳蓉", "許心怡", "鄭欣妤", "黃詩涵",
                                   "劉志豪", "蔡承恩", "楊冠宇", "謝宗翰", "郭子軒", "洪柏睿"};
const char* const kComputers[4] = {"電腦甲", "電腦乙", "電腦丙", "電腦丁"};

// ---- roulette ----

// The board the roulette runs over (background 90): the 18 destinations in 3 columns of 6.
void Roulette()
{
    Image bg = Blank(800, 600, 0xFF304858);
    Text(bg, 420, 60, "命運輪盤", 40, kGold);
    Text(bg, 420, 120, "決定下一個目的地", 22, kWhite);
    for (const sampletown::Place& place : sampletown::kPlaces) {
        if (place.destination < 0) continue;
        const int x = 69 + 108 * (place.destination % 3), y = 51 + 84 * (place.destination / 3);
        Fill(bg, x + 3, y + 3, 102, 78, 0xFFF0E8D0);
        Border(bg, x + 3, y + 3, 102, 78, kFrame);
        Centred(bg, x, y + 10, 108, 30, std::to_string(place.destination + 1), 20, kInk);
        Centred(bg, x, y + 40, 108, 30, place.name, 18, kInk);
    }
    Sheet("SCN_BG_0090.txt", "scene/bg_0090.png", bg, 0, 0, 1);
    StripSheet("SCN_SE_0003.txt", "scene/roulette", 18, 108, 84, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 108, 84, 0x60FFE040);
        Border(img, ox, oy, 108, 84, 0xFFFF4020, 5);
        Text(img, ox + 8, oy + 6, std::to_string(f + 1), 16, 0xFFFF4020);
    });
}

// ---- results board ----

void Results()
{
    const char* titles[3] = {"期中成績單", "期末成績單", "學年總評"};
    StripSheet("SCN_SE_0008.txt", "scene/results_title", 3, 400, 60, 0, 0,
               [&](Image& img, int f, int ox, int oy) {
                   Fill(img, ox, oy, 400, 60, 0xE0403020);
                   Centred(img, ox, oy, 400, 60, titles[f], 36, kGold);
               });
    // Boards drawn at (46, 120); the players' columns start at x 202.
    const auto board = [](const char* key, const char* picture,
                          const std::vector<std::pair<int, std::string>>& rows) {
        Image img = Blank(708, 440, kPaper);
        Border(img, 0, 0, 708, 440, kFrame, 3);
        for (const auto& [y, label] : rows) Text(img, 16, y - 120, label, 20);
        Sheet(key, picture, img, 0, 0, 1);
    };
    board("SCN_SE_0007.txt", "scene/results_board.png",
          {{140, "玩家"}, {300, "成績"}, {365, "及格"}, {413, "名次"}});
    board("SCN_SE_0009.txt", "scene/results_board2.png",
          {{140, "玩家"},
           {288, "學業"},
           {324, "運動"},
           {361, "藝術"},
           {399, "社交"},
           {436, "合計"},
           {466, "名次"}});
    const auto sign = [](const char* key, const char* picture, const char* label, Argb colour) {
        Image img = Blank(90, 40);
        ButtonFace(img, 0, 0, 90, 40, label, false, 20);
        Fill(img, 0, 0, 90, 6, colour);
        Sheet(key, picture, img, -20, 0, 1);
    };
    sign("SCN_SE_0004.txt", "scene/results_pass.png", "及格", 0xFF40A040);
    sign("SCN_SE_0005.txt", "scene/results_fail.png", "不及格", 0xFFC03030);
    Digits("SCN_SE_0006.txt", "scene/results_digits", 24, 34, kInk);
    Digits("SCN_SE_0014.txt", "scene/results_digits2", 20, 28, kInk);
}

// ---- gift and shop ----

// The item bag's parts the gift and the shop share: the close box lit (at 547, 404 on the bag's
// own page), the hover highlight, the frame around the grid and the text box, the icons.
void ItemParts()
{
    Image close = Blank(73, 77);
    ButtonFace(close, 0, 0, 73, 77, "關閉", true);
    Sheet("MNU_2_2.txt", "menu02/close_lit.png", close, 547, 404, 1);
    Image highlight = Blank(140, 50);
    Border(highlight, 0, 0, 140, 50, kLit, 4);
    Sheet("MNU_2_3.txt", "menu02/highlight.png", highlight, 0, 0, 1);
    // Drawn at (-200, 0): the grid's cells and the text box in screen places.
    Image frame = Blank(800, 600);
    for (int c = 0; c < 10; ++c)
        Border(frame, 150 + 140 * (c % 2), 201 + 50 * (c / 2), 140, 50, 0x80806040, 1);
    Border(frame, 140, 36, 300, 100, kFrame, 2);
    Sheet("MNU_2_4.txt", "menu02/frame.png", frame, 200, 0, 1);

    std::vector<std::string> names[3];
    for (auto& n : names) n.assign(30, "");
    for (const qvtools::ItemDef& item : SampleWorldItems()) {
        const int sheet = item.id < 2000 ? 0 : item.id <= 3000 ? 1 : 2;
        int index = item.id % 1000 - 1;
        if (item.id >= 3101 && item.id <= 3200) index -= 100;
        if (item.id >= 3201) index -= 188;
        if (index >= 0 && index < 30) names[sheet][static_cast<size_t>(index)] = item.name;
    }
    const char* kinds[3] = {"卡片", "禮物", "服裝"};
    const Argb tints[3] = {0xFF5878B8, 0xFFC86888, 0xFF58A078};
    for (int s = 0; s < 3; ++s)
        StripSheet("MNU_2_i" + std::to_string(s + 1) + ".txt", "menu02/icons" + std::to_string(s + 1), 30,
                   136, 50, 0, 0, [&](Image& img, int f, int ox, int oy) {
                       // 30 frames in one row must stay within the 4096-pixel picture limit.
                       Fill(img, ox + 3, oy + 3, 130, 44, tints[s]);
                       Text(img, ox + 8, oy + 6, kinds[s], 14, kWhite);
                       // Names are Big5 already.
                       const std::string& name = names[s][static_cast<size_t>(f)];
                       if (!name.empty()) Text(img, ox + 8, oy + 24, plat::Cp950ToUtf8(name), 18, kWhite);
                   });
}

// A page of the item grid: the text box at (143, 40), the grid's cells, the close box.
Image ItemPage(const std::string& title, int closeX)
{
    Image page = Page(title);
    Fill(page, 143, 40, 294, 94, 0xFF404858);
    Fill(page, 150, 201, 280, 250, 0xFFE8E0D0);
    ButtonFace(page, closeX, 404, 73, 77, "關閉", false);
    return page;
}

void Gift()
{
    Image page = ItemPage("送禮物", 447);
    // Left of the partner's portrait, which the stage shows on the right half.
    Text(page, 60, 160, "選一件禮物送給對方。", 20);
    Sheet("MNU_5_0.txt", "menu05/page.png", page, 100, 0, 1);
}

void Shop()
{
    Image page = ItemPage("商店", 447);
    Text(page, 290, 182, "金錢", 18);
    Sheet("MNU_4_0.txt", "menu04/page.png", page, -20, 0, 1);
    const sample::MenuRect buy = sample::FindRegion(sample::kShopMap, 1);
    const sample::MenuRect sell = sample::FindRegion(sample::kShopMap, 2);
    // Drawn at (20, 0): the two tabs in the map's places, the chosen one lit.
    StripSheet("MNU_4_1.txt", "menu04/tabs", 2, 120, 193, 0, sample::kShopMapY,
               [&](Image& img, int f, int ox, int oy) {
                   ButtonFace(img, ox, oy + buy.y, buy.w, buy.h, "買", f == 0, 28);
                   ButtonFace(img, ox, oy + sell.y, sell.w, sell.h, "賣", f == 1, 28);
               });
    const sample::MenuRect previous = sample::FindRegion(sample::kShopMap, 3);
    const sample::MenuRect next = sample::FindRegion(sample::kShopMap, 4);
    const int dx = sample::kShopMapX + 100, dy = sample::kShopMapY; // drawn at (-100, 0)
    ButtonSheet("MNU_4_3.txt", "menu04/previous", previous.x + dx, previous.y + dy, previous.w, previous.h,
                "上頁");
    ButtonSheet("MNU_4_4.txt", "menu04/next", next.x + dx, next.y + dy, next.w, next.h, "下頁");
    StripSheet("MNU_4_2.txt", "menu04/indicator", 4, 110, 30, next.x + dx + next.w + 10, next.y + dy,
               [](Image& img, int f, int ox, int oy) {
                   Fill(img, ox, oy, 110, 30, 0xFF605040);
                   if (f > 0) Centred(img, ox, oy, 110, 30, "第 " + std::to_string(f) + "/3 頁", 18);
               });
    StripSheet("MNU_4_5.txt", "menu04/digits", 11, 10, 16, 0, 0, [](Image& img, int f, int ox, int oy) {
        Text(img, ox + 1, oy, f == 10 ? "-" : std::to_string(f), 16, kInk);
    });
}

// ---- partner choice ----

void PartnerChoice()
{
    Image bg = Blank(800, 600, 0xFFF4E0E8);
    Text(bg, 92, 40, "最後的選擇：你想和誰在一起？", 30, kRose);
    Text(bg, 92, 500, "點一下對方的照片，再按「是」確定。", 18);
    Sheet("SCN_SE_0012.txt", "scene/partner_back.png", bg, 0, 0, 1);
    // Animations 0-5 the partners of kind-1 players, 7-12 those of kind-0 players, 6 and 13 not met.
    StripSheet("SCN_SE_0010.txt", "scene/partners", 14, 135, 175, 0, 0,
               [](Image& img, int f, int ox, int oy) {
                   const bool unmet = f == 6 || f == 13;
                   Fill(img, ox + 4, oy + 4, 127, 167, unmet ? 0xFF909090 : 0xFFF8E8D0);
                   Border(img, ox + 4, oy + 4, 127, 167, kFrame);
                   if (unmet) {
                       Centred(img, ox, oy, 135, 150, "尚未認識", 20);
                   } else {
                       const int partner = f < 6 ? 6 + f : f - 7;
                       Centred(img, ox, oy + 20, 135, 60, kPartners[partner], 22, kInk);
                   }
               });
    Image highlight = Blank(135, 175);
    Border(highlight, 0, 0, 135, 175, kLit, 5);
    Sheet("SCN_SE_0011.txt", "scene/partner_highlight.png", highlight, 0, 0, 1);
    StripSheet("SCN_SE_0013.txt", "scene/hearts", 5, 125, 24, 0, 0, [](Image& img, int f, int ox, int oy) {
        for (int h = 0; h <= f; ++h) {
            Fill(img, ox + 3 + 24 * h, oy + 4, 8, 8, 0xFFE02050);
            Fill(img, ox + 11 + 24 * h, oy + 4, 8, 8, 0xFFE02050);
            Fill(img, ox + 5 + 24 * h, oy + 10, 12, 8, 0xFFE02050);
        }
    });
}

// ---- profile and hairstyle ----

void Profile()
{
    // Drawn at (0, 44): the labels stand left of the screen places where the numbers go.
    Image page = Blank(800, 512, kPaper);
    Border(page, 0, 0, 800, 512, kFrame, 3);
    const struct
    {
        const char* label;
        int x, y;
    } labels[] = {{"體力", 90, 99},    {"智力", 282, 99},  {"氣質", 90, 141},  {"魅力", 282, 141},
                  {"運氣", 90, 183},   {"才藝", 282, 183}, {"人氣", 90, 225},  {"金錢", 282, 225},
                  {"學業", 230, 272},  {"運動", 230, 314}, {"藝術", 230, 356}, {"社交", 230, 398},
                  {"好感度", 242, 516}};
    for (const auto& l : labels) Text(page, l.x - 70, l.y - 44, l.label, 18);
    Text(page, 556, 20, "最後的檔案", 24, kRose);
    Sheet("SCN_SE_0016.txt", "scene/profile_page.png", page, 0, 0, 1);
    StripSheet("SCN_SE_0015.txt", "scene/profile_digits", 12, 12, 18, 0, 0,
               [](Image& img, int f, int ox, int oy) {
                   if (f < 10) Text(img, ox + 1, oy, std::to_string(f), 18, kInk);
                   if (f == 11) Fill(img, ox + 2, oy + 8, 8, 2, kInk);
               });
    // Animations 0-5 the partners 1007-1012, 7-12 the partners 1001-1006.
    StripSheet(
        "SCN_SE_0017.txt", "scene/profile_partner", 13, 200, 70, 0, 0, [](Image& img, int f, int ox, int oy) {
            if (f == 6) return;
            Fill(img, ox, oy, 200, 70, 0xFFF8E0E8);
            Border(img, ox, oy, 200, 70, kRose);
            Centred(img, ox, oy, 200, 70, std::string("伴侶：") + kPartners[f < 6 ? 6 + f : f - 7], 20, kInk);
        });
}

void Hairstyle(const std::string& dir)
{
    Image bg = Blank(800, 512, 0xFFE0E8F0);
    Text(bg, 668, 20, "新的髮型", 30, kSky); // right of where the panel stands
    Sheet("SCN_SE_0018.txt", "scene/hair_back.png", bg, 0, 0, 1);
    for (int k = 0; k < 2; ++k) {
        Image panel = Blank(512, 512, k == 0 ? 0xFFD8E4F8 : 0xFFF8DCE8);
        Border(panel, 0, 0, 512, 512, kFrame, 4);
        Text(panel, 20, 460, k == 0 ? "髮型（男）" : "髮型（女）", 24);
        Sheet(Number("SCN_SE_%04d.txt", 19 + k), Number("scene/hair_panel%d.png", k), panel, 0, 0, 1);
    }
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
        Image hair = Blank(300, 300);
        Fill(hair, 40, 100, 220, 160, 0xFF503020 + static_cast<Argb>((n % 10) * 0x080604));
        Centred(hair, 40, 100, 220, 160, "髮型 " + std::to_string(n), 24);
        Sheet(Number("SCN_SE_HAIR_%04d.txt", n), Number("scene/hair_%04d.png", n), hair, 0, 0, 1);
    }
    qvtools::WaveDef layout;
    layout.data = qvtools::SinePcm(4410, 660.0, 6000);
    if (!qvtools::WriteBytes(dir + "/sounds/Sound/5049.wav", qvtools::MakeWave(layout)))
        throw std::runtime_error("sample world: could not write sounds/Sound/5049.wav");
}

// ---- the portrait doll ----

// The dressed portrait, 200 pixels wide at the right of the screen: a body, the four face parts by
// their numbers, clothes (the outfits' numbers 0-9, 20-29 for kind 1) and hair (0-9, 10-19).
void Doll()
{
    for (int k = 0; k < 2; ++k) {
        const std::string kind = Number("%04d", k);
        Image body = Blank(200, 600);
        Fill(body, 10, 0, 180, 600, 0xC0F0E8E0);
        Fill(body, k == 0 ? 70 : 45, 20, 100, 130, 0xFFF0C8A0); // the head
        Fill(body, 40, 150, 120, 430, 0xFFF0C8A0);
        Text(body, 20, 570, k == 0 ? "男生" : "女生", 18);
        Sheet("MD_BODY_" + kind + ".txt", "doll/body" + kind + ".png", body, 0, 0, 1);
        StripSheet("MD_FACE_" + kind + ".txt", "doll/face" + kind, 8, 60, 70, 0, 0,
                   [](Image& img, int f, int ox, int oy) {
                       Fill(img, ox + 5, oy + 5, 50, 60, 0xFFF8D8B8 - static_cast<Argb>(f * 0x040404));
                       Text(img, ox + 8, oy + 48, "臉" + std::to_string(f + 1), 12);
                   });
        StripSheet("MD_EYEBROWS_" + kind + ".txt", "doll/eyebrows" + kind, 5, 40, 8, 0, 0,
                   [](Image& img, int f, int ox, int oy) {
                       Fill(img, ox, oy + 2, 14, 2 + f % 3, 0xFF402010);
                       Fill(img, ox + 26, oy + 2, 14, 2 + f % 3, 0xFF402010);
                   });
        StripSheet(
            "MD_NOSE_" + kind + ".txt", "doll/nose" + kind, 5, 10, 10, 0, 0,
            [](Image& img, int f, int ox, int oy) { Fill(img, ox + 3, oy + 2, 4, 4 + f, 0xFFC89070); });
        StripSheet(
            "MD_MOUTH_" + kind + ".txt", "doll/mouth" + kind, 7, 20, 8, 0, 0,
            [](Image& img, int f, int ox, int oy) { Fill(img, ox + 2, oy + 2, 10 + f, 3, 0xFFC03040); });
        for (int c = 0; c < 10; ++c) {
            const int number = c + 20 * k;
            Image clothes = Blank(220, 450);
            Fill(clothes, 40, 150, 140, 290, 0xFF5070A0 + static_cast<Argb>(c * 0x100804));
            Centred(clothes, 40, 250, 140, 40, "服裝 " + std::to_string(number), 18);
            Sheet(Number("MD_CLOTHES_%04d.txt", number), Number("doll/clothes_%04d.png", number), clothes, 0,
                  0, 1);
        }
        for (int h = 0; h < 10; ++h) {
            const int number = h + 10 * k;
            Image hair = Blank(110, 40);
            Fill(hair, 0, 0, 110, 30, 0xFF402818 + static_cast<Argb>(h * 0x080402));
            Text(hair, 4, 6, "髮" + std::to_string(number), 14, kWhite);
            Sheet(Number("MD_HAIR_%04d.txt", number), Number("doll/hair_%04d.png", number), hair, 0, 0, 1);
        }
    }
    // A computer player's small portrait, one animation per profile.
    StripSheet("MD_SBODY_0002.txt", "doll/small", 4, 120, 130, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox + 4, oy + 4, 112, 122, 0xFF8090B0);
        Centred(img, ox, oy, 120, 130, kComputers[f], 20);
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
    for (const auto& t : texts) AddSampleText(t.id, Big5(t.text));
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
