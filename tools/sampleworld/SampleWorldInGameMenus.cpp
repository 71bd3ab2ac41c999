// The in-game screens' part of the sample world: the main panel, the item bag and its choice list,
// the system menu, the status pages, the date choice, the character pick, the card roulette and
// the make-room dialog, drawn as labelled placeholders (every control says in Big5 what it is)
// with their templates. Their hit maps are written with the other menu maps, their texts with the
// text table.
#include "SampleWorld.h"
#include "sampleworld/ArtSheets.h"
#include "sampleworld/ArtSymbols.h"
#include "sampleworld/SampleArt.h"
#include "sampleworld/SampleCast.h"
#include "sampleworld/SampleInGameLayout.h"
#include "sampleworld/SampleStage.h"
#include "sampleworld/SampleTown.h"

#include <string>

namespace {

using namespace artsheet;
using namespace sampleart;

constexpr Argb kDark = 0xE0202838;
constexpr Argb kCell = 0xFFF0E4CC;
// The width of the status profile's labels left of the member tabs.
constexpr int kBesideTabs = 44;

// Digits 0-9 and the characters after them (a separator or a minus sign) as further animations.
void DigitSheet(const std::string& key, const std::string& stem, int w, int h, Argb colour,
                const std::string& extra)
{
    const int frames = 10 + static_cast<int>(extra.size());
    StripSheet(key, stem, frames, w, h, 0, 0, [&](Image& img, int f, int ox, int oy) {
        const std::string c = f < 10 ? std::to_string(f) : std::string(1, extra[static_cast<size_t>(f - 10)]);
        Text(img, ox + (w - h / 2) / 2, oy + 1, c, h - 2, colour);
    });
}

// A frame of the rectangle: highlights of cells, rows and boxes.
void Highlight(const std::string& key, const std::string& picture, int w, int h, int animations = 1)
{
    Image img = Blank(w, h);
    Border(img, 0, 0, w, h, kLit, 4);
    Sheet(key, picture, img, 0, 0, animations);
}

// The page tabs at the left of the bag and the system menu, the tab `lit` lit.
void LeftTabs(Image& img, int ox, int oy, const char* const labels[3], int lit)
{
    for (int i = 0; i < 3; ++i)
        ButtonFace(img, ox + sample::kPageOriginX + 5, oy + sample::kPageOriginY + 20 + 58 * i, 110, 52,
                   labels[i], i == lit);
}

void CloseBox(Image& img, bool lit)
{
    CloseBoxFace(img, 547, 404, lit);
}

void MainPanel()
{
    Image panel = Blank(260, 122, kDark);
    Border(panel, 0, 0, 260, 122, kFrame, 3);
    Text(panel, 8, 18, "名", 18, kWhite);
    Text(panel, 148, 53, "第", 16, kWhite);
    Text(panel, 195, 53, "天", 16, kWhite);
    Text(panel, 8, 57, "分數", 16, kWhite);
    Text(panel, 92, 57, "評", 14, kWhite);
    Text(panel, 8, 77, "HP", 16, kWhite);
    Text(panel, 8, 95, "金錢", 16, kWhite);
    Sheet("MNU_1_0.txt", "menu01/panel.png", panel, 0, 0, 1);
    StripSheet("MNU_1_6.txt", "menu01/year", 3, 60, 22, 196, 14, [](Image& img, int f, int ox, int oy) {
        const char* years[3] = {"第一年", "第二年", "第三年"};
        Fill(img, ox, oy, 60, 22, 0xFF605040);
        Centred(img, ox, oy, 60, 22, years[f], 16);
    });
    DigitSheet("MNU_1_7.txt", "menu01/daydigits", 10, 18, 0xFFFFE8A0, "");
    DigitSheet("MNU_1_8.txt", "menu01/digits", 10, 18, kWhite, "-");
    StripSheet("MNU_1_9.txt", "menu01/hp", 10, 70, 12, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 70, 12, 0xFF402020);
        Fill(img, ox + 1, oy + 1, 7 * (f + 1) - 2, 10, 0xFFD04040);
    });
    const char* labels[5] = {"擲骰子 (空白)", "道具袋 (A)", "狀態 (S)", "小地圖 (D)", "系統 (F)"};
    for (int i = 0; i < 5; ++i)
        ButtonSheet("MNU_1_" + std::to_string(i + 1) + ".txt", "menu01/button" + std::to_string(i + 1),
                    sample::kPanelButtonX, sample::kPanelButtonY + sample::kPanelButtonPitch * i,
                    sample::kPanelButtonW, sample::kPanelButtonH, labels[i]);
}

void ItemBag()
{
    // The description box stands in the middle of the page's top, inside the window: the title's
    // band keeps to the left of it. The box is opaque, so the board does not show through the page
    // behind the text; the frame round it is the sheet the stage's shop and gift share.
    qvart::Canvas page(800, 600);
    const sample::MenuRect box = sample::kItemTextFrame;
    qvart::Window(page, 30, 12, 740, 558, "道具袋", 26, box.x - 15 - 44);
    page.RoundRect(box.x + 1, box.y + 1, box.w - 2, box.h - 2, 9);
    page.Fill(kDark | 0xFF000000);
    page.Text(box.x - 50, 82, "說明", 18, kInk);
    Image bg = page.ToImage();
    for (int i = 0; i < 10; ++i) Fill(bg, 250 + 140 * (i % 2), 201 + 50 * (i / 2), 138, 48, kCell);
    CloseBox(bg, false);
    Sheet("MNU_2_0.txt", "menu02/page.png", bg, 0, 0, 1);
    static const char* const tabs[3] = {"卡片", "禮物", "服裝"};
    StripSheet("MNU_2_1.txt", "menu02/tabs", 3, 800, 600, 0, 0,
               [](Image& img, int f, int ox, int oy) { LeftTabs(img, ox, oy, tabs, f); });
    // The lit close box, the cell highlight, the frame and the item pictures are shared with the
    // stage's gift and shop screens: SampleWorldSubScreens.cpp writes them once for all of them.

    Image list = Blank(800, 600);
    Fill(list, 332, 183, 142, 300, kDark);
    for (int r = 0; r < 6; ++r)
        Centred(list, 332, 183 + 50 * r, 142, 50, "選項 " + std::to_string(r + 1), 20);
    Sheet("MNU_17_0.txt", "menu17/list.png", list, 0, 0, 1);
    Highlight("MNU_17_1.txt", "menu17/row.png", 142, 50);
}

void SystemMenu()
{
    static const char* const tabs[3] = {"存檔", "讀檔", "設定"};
    const char* titles[3] = {"系統：存檔", "系統：讀檔", "系統：設定"};
    for (int p = 0; p < 3; ++p) {
        Image bg = Page(titles[p]);
        CloseBox(bg, false);
        if (p < 2) {
            for (int r = 0; r < 2; ++r) {
                const int x = sample::kSlotRowX, y = sample::kSlotRowY + sample::kSlotRowPitch * r,
                          Y = 244 + 122 * r;
                // A slot row stands out from the page: a deeper cell with a frame.
                Fill(bg, x, y, sample::kSlotRowW, sample::kSlotRowH, 0xFFE2CFA8);
                Border(bg, x, y, sample::kSlotRowW, sample::kSlotRowH, kFrame, 2);
                // The foot line begins with the slot's number, which every row shows.
                Text(bg, sample::kSlotNumberX - 32, Y + 61, "存檔", 14);
            }
        } else {
            const char* sliders[4] = {"音樂音量", "音效音量", "文字速度", "移動速度"};
            for (int k = 0; k < 4; ++k) {
                Text(bg, 245, 224 + 45 * k, sliders[k], 18);
                ButtonFace(bg, 327, 221 + 45 * k, 26, 26, "－", false);
                Fill(bg, 354, 226 + 45 * k, 130, 16, 0xFF605040);
                ButtonFace(bg, 490, 221 + 45 * k, 26, 26, "＋", false);
            }
        }
        Sheet("MNU_3_0" + std::to_string(p + 1) + ".txt", "menu03/page" + std::to_string(p + 1) + ".png", bg,
              0, 0, 1);
        if (p == 0) {
            // The labels of a saved row's values, level with their digits, drawn for the first row
            // (the menu moves them down to the second): a row without a save shows none.
            Image labels = Blank(800, 600);
            const int Y = 244;
            Text(labels, 446, Y - 32, "第", 14);
            Text(labels, 512, Y - 32, "天", 14);
            Text(labels, 380, Y + 2, "分", 14);
            Text(labels, 465, Y + 2, "評", 14);
            Text(labels, 400, Y + 31, "日期", 14);
            Text(labels, 487, Y + 61, "時", 14);
            Text(labels, 520, Y + 61, "分", 14);
            Sheet("MNU_3_10.txt", "menu03/rowlabels.png", labels, 0, 0, 1);
        }
        StripSheet("MNU_3_1" + std::to_string(p + 1) + ".txt", "menu03/tabs" + std::to_string(p + 1), 3, 800,
                   600, 0, 0, [](Image& img, int f, int ox, int oy) { LeftTabs(img, ox, oy, tabs, f); });
    }
    Highlight("MNU_3_2.txt", "menu03/row.png", sample::kSlotRowW, sample::kSlotRowH);
    StripSheet("MNU_3_3.txt", "menu03/slider", 10, 130, 16, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 13 * (f + 1), 16, 0xFF40A060);
        Text(img, ox + 2, oy + 1, std::to_string(f + 1), 14, kWhite);
    });
    DigitSheet("MNU_3_4.txt", "menu03/small", 9, 14, kInk, "");
    DigitSheet("MNU_3_5.txt", "menu03/large", 14, 20, kInk, "/");
    ButtonSheet("MNU_3_6.txt", "menu03/minus", 0, 0, 26, 26, "－");
    ButtonSheet("MNU_3_7.txt", "menu03/plus", 0, 0, 26, 26, "＋");
    const sample::MenuRect title = sample::FindRegion(sample::kAdjustMap, 12);
    const sample::MenuRect quit = sample::FindRegion(sample::kAdjustMap, 13);
    ButtonSheet("MNU_3_9.txt", "menu03/title", title.x + sample::kPageOriginX, title.y + sample::kPageOriginY,
                title.w, title.h, "回標題");
    ButtonSheet("MNU_3_8.txt", "menu03/quit", quit.x + sample::kPageOriginX, quit.y + sample::kPageOriginY,
                quit.w, quit.h, "離開遊戲");
    // The scroll mark and the scroll buttons are the shop's page mark and page buttons, written with
    // the shop's sheets.
}

void StatusPages()
{
    const char* titles[4] = {"狀態：資料", "狀態：成績", "狀態：關係（男生）", "狀態：關係（女生）"};
    const char* keys[4] = {"MNU_9_00.txt", "MNU_9_01.txt", "MNU_9_020.txt", "MNU_9_021.txt"};
    for (int p = 0; p < 4; ++p) {
        Image bg = Page(titles[p]);
        CloseBox(bg, false);
        Text(bg, 567, 160, "玩家", 18);
        if (p == 0) {
            Fill(bg, 251, 204, 120, 130, kCell);
            const char* stats[6] = {"體", "智", "魅", "質", "運", "藝"};
            const int x[6] = {287, 362, 362, 287, 287, 362}, y[6] = {336, 336, 366, 366, 396, 396};
            for (int i = 0; i < 6; ++i) Text(bg, x[i] - 20, y[i] + 2, stats[i], 14);
            Text(bg, 400, 366, "好感", 14);
            Text(bg, 400, 397, "人氣", 14);
            Text(bg, 474, 366, "#", 14);
            Text(bg, 474, 397, "#", 14);
            Text(bg, 380, 286, "生日", 14);
            Text(bg, 380, 250, "暱稱", 14);
            Text(bg, 470, 250, "類型", 14);
            Text(bg, 470, 280, "星座", 14);
            Text(bg, 314, 430, "HP", 14);
            Text(bg, 372, 430, "/", 14);
            Text(bg, 410, 428, "$", 14);
        } else if (p == 1) {
            const char* rows[5] = {"學業", "運動", "藝術", "社交", "合計"};
            for (int k = 0; k < 5; ++k) Text(bg, 280, (k < 4 ? 270 + 32 * k : 398) + 2, rows[k], 16);
            Text(bg, 369, 240, "成績A", 14);
            Text(bg, 410, 240, "名次", 14);
            Text(bg, 451, 240, "成績B", 14);
            Text(bg, 494, 240, "名次", 14);
        }
        Sheet(keys[p], "menu09/page" + std::to_string(p) + ".png", bg, 0, 0, 1);
    }
    StripSheet("MNU_9_1.txt", "menu09/tabs", 3, 800, 200, 0, 0, [](Image& img, int f, int ox, int oy) {
        const char* tabs[3] = {"資料", "成績", "關係"};
        for (int i = 0; i < 3; ++i) {
            const sample::MenuRect r = sample::FindRegion(sample::kStatusMap, 1 + i);
            ButtonFace(img, ox + r.x + sample::kPageOriginX, oy + r.y + sample::kPageOriginY, r.w, r.h,
                       tabs[i], i == f);
        }
    });
    // The type (drawn at x 507) and the star sign (x 505) end 5 px before the lit member tab at
    // x 552 and start as far after their captions: both frames cover x 503 to 546.
    StripSheet("MNU_9_2.txt", "menu09/type", 4, kBesideTabs, 22, -4, 0,
               [](Image& img, int f, int ox, int oy) {
                   const char* types[4] = {"魅力型", "運氣型", "體力型", "氣質型"};
                   Centred(img, ox, oy, kBesideTabs, 22, types[f], 14, kInk);
               });
    DigitSheet("MNU_9_3.txt", "menu09/digits", 9, 16, kInk, "/-");
    StripSheet("MNU_9_4.txt", "menu09/level", 5, 80, 22, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 80, 22, 0xFFB04A78);
        Centred(img, ox, oy, 80, 22, "關係 " + std::to_string(f), 14);
    });
    // Each partner's head and shoulders over its name, by the menus' partner index.
    artsheet::StripSheet("MNU_9_5.txt", "menu09/partners", 12, 90, 70, 0, 0, [](qvart::Canvas& c, int f) {
        const int id = samplestage::PartnerOfIndex(f);
        c.Rect(0, 0, 90, 70);
        c.Fill(f < 6 ? 0xFF4A6FB0 : 0xFFB05A7A);
        artsheet::Bust(c, id, 0, 0, 90, 52, 0.36);
        c.Rect(0, 52, 90, 18);
        c.Fill(0xE0FFFFFF);
        c.TextIn(0, 52, 90, 18, samplecast::NameOf(id), 14, kInk);
    });
    Highlight("MNU_9_6.txt", "menu09/member.png", 150, 44, 2);
    StripSheet("MNU_9_7.txt", "menu09/sign", 12, kBesideTabs, 22, -2, 0,
               [](Image& img, int f, int ox, int oy) {
                   Centred(img, ox, oy, kBesideTabs, 22, "星座" + std::to_string(f + 1), 14, kInk);
               });
    StripSheet("MNU_9_8.txt", "menu09/computer", 4, 120, 130, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox + 4, oy + 4, 112, 122, 0xFF8090B0);
        Centred(img, ox, oy, 120, 130, samplecast::kRivals[f].name, 20);
    });
}

void DateChoice()
{
    Image bg = Page("約會");
    Sheet("MNU_10_0.txt", "menu10/backdrop.png", bg, 0, 0, 1);
    Image partners = Blank(800, 600);
    Text(partners, 200, 250, "選擇約會對象", 24);
    Sheet("MNU_10_2.txt", "menu10/partners.png", partners, 0, 0, 1);
    Image places = Blank(800, 600);
    Text(places, 172, 245, "選擇約會地點", 24);
    static constexpr int kPlaceOfButton[13] = {0, 3, 6, 9, 11, 1, 4, 7, 10, 12, 2, 5, 8};
    for (int h = 0; h < 13; ++h)
        ButtonFace(places, 172 + 133 * (h / 5), 283 + 38 * (h % 5), 125, 34,
                   sampletown::DatePlace(kPlaceOfButton[h]).name, false, 18);
    Sheet("MNU_10_1.txt", "menu10/places.png", places, 0, 0, 1);
    StripSheet("MNU_10_7.txt", "menu10/names", 12, 150, 30, 0, 0, [](Image& img, int f, int ox, int oy) {
        Fill(img, ox, oy, 150, 30, f < 6 ? 0xFF4A6FB0 : 0xFFB05A7A);
        Centred(img, ox, oy, 150, 30, samplecast::NameOf(samplestage::PartnerOfIndex(f)), 18);
    });
    Highlight("MNU_10_3.txt", "menu10/partner.png", 170, 38);
    Highlight("MNU_10_4.txt", "menu10/place.png", 125, 34);
    const sample::MenuRect back = sample::FindRegion(sample::kPlaceMap, 15);
    ButtonSheet("MNU_10_5.txt", "menu10/placeback", back.x, back.y + sample::kDateOriginY, back.w, back.h,
                "返回");
    StripSheet("MNU_10_6.txt", "menu10/partnerback", 3, back.w, back.h, back.x, back.y + sample::kDateOriginY,
               [&](Image& img, int f, int ox, int oy) {
                   if (f == 2) {
                       Fill(img, ox, oy, back.w, back.h, 0xFF808080);
                       Centred(img, ox, oy, back.w, back.h, "不能返回", 18);
                   } else {
                       ButtonFace(img, ox, oy, back.w, back.h, "返回", f == 1);
                   }
               });
}

void SmallScreens()
{
    Image pick = Page("選擇一位玩家");
    Sheet("MNU_8_1.txt", "menu08/backdrop.png", pick, 0, 0, 1);
    Image box = Blank(186, 100, 0xFF4A6FB0);
    Border(box, 0, 0, 186, 100, 0xFF20304A, 3);
    Text(box, 30, 64, "點選這位玩家", 14, kWhite);
    Sheet("MNU_8_0.txt", "menu08/box.png", box, 0, 0, 1);
    Highlight("MNU_8_2.txt", "menu08/highlight.png", 186, 100);

    Image roulette = Page("卡片輪盤：停下後按一下取得卡片");
    for (int i = 0; i < 10; ++i) {
        static constexpr int x[10] = {187, 331, 475, 187, 475, 187, 475, 187, 331, 475};
        static constexpr int y[10] = {223, 223, 223, 278, 278, 333, 333, 387, 387, 387};
        Fill(roulette, x[i], y[i], 140, 50, kCell);
    }
    Sheet("MNU_7_0.txt", "menu07/backdrop.png", roulette, 0, 0, 1);

    Image discard = Page("卡片已滿：選一張丟掉（或放棄新卡片）");
    for (int c = 0; c < 11; ++c) Fill(discard, 191 + 140 * (c % 3), 237 + 50 * (c / 3), 140, 50, kCell);
    Text(discard, 191 + 140 * 2 + 10, 237 + 150 + 52, "↑ 新卡片", 16);
    Sheet("MNU_6_0.txt", "menu06/backdrop.png", discard, 0, 0, 1);
}

} // namespace

void WriteSampleWorldInGameMenus(const std::string&)
{
    MainPanel();
    ItemBag();
    SystemMenu();
    StatusPages();
    DateChoice();
    SmallScreens();
}
