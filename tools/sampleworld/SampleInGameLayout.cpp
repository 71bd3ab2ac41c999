/*
 * Supplies the in-game menus' data: prompt texts by number, and for each menu a map of numbered
 * rectangles. Positions are relative to the menu's own page, so shared layout constants have the
 * page or panel origin subtracted where needed. The rectangle numbers tell the entries of a map
 * apart, so changing one changes what it refers to.
 */
#include "sampleworld/SampleInGameLayout.h"

namespace sample {

namespace {

// The three page tabs of the bag and the system menu, at the left of the page.
void PageTabs(MenuMap& map)
{
    // Takes numbers 1 to 3, so maps that use the tabs number their own rectangles from 4. The tabs
    // start at y = 20, 78 and 136, 6 pixels apart.
    for (int i = 0; i < 3; ++i) map.rects.push_back({1 + i, 5, 20 + 58 * i, 110, 52});
}

} // namespace

std::vector<std::pair<uint32_t, std::string>> InGameMenuTexts()
{
    // The pairs are not in number order (107 follows 139), so a text's position says nothing about
    // its number.
    return {
        {34, "要使用這張卡片嗎？"},
        {67, "這回合已經用過卡片了。"},
        {68, "這回合不能使用卡片。"},
        {73, "要換上這件衣服嗎？"},
        {76, "要丟掉這張卡片嗎？"},
        {103, "這個地點已經有約會了。"},
        {104, "這件衣服不合身。"},
        {108, "要讀取這個進度嗎？"},
        {109, "要覆蓋這個進度嗎？"},
        {110, "要離開遊戲嗎？"},
        {111, "要回到標題畫面嗎？"},
        {139, "固定點數的期間不能使用移動卡。"},
        {107, "進度已損壞"},
        {112, "這個進度已經損壞，無法讀取。"},
        {115, "存檔失敗，遊戲未儲存。"},
    };
}

void AddInGameMenuMaps(std::vector<MenuMap>& maps)
{
    MenuMap panel{kMainPanelMap, 227, 320, {}};
    for (int i = 0; i < 5; ++i)
        panel.rects.push_back({1 + i, kPanelButtonX,
                               kPanelButtonY - kMainPanelOriginY + kPanelButtonPitch * i, kPanelButtonW,
                               kPanelButtonH});
    maps.push_back(panel);

    MenuMap bag{kBagTabMap, 130, 200, {}};
    PageTabs(bag);
    maps.push_back(bag);

    MenuMap slots{kSaveLoadMap, 560, 400, {}};
    PageTabs(slots);
    // The shop's page buttons scroll the slots (their sheets are the shop's).
    slots.rects.push_back({4, kPreviousPage.x, kPreviousPage.y, kPreviousPage.w, kPreviousPage.h});
    slots.rects.push_back({5, kNextPage.x, kNextPage.y, kNextPage.w, kNextPage.h});
    for (int r = 0; r < 2; ++r)
        slots.rects.push_back({6 + r, kSlotRowX - kPageOriginX, kSlotRowY - kPageOriginY + kSlotRowPitch * r,
                               kSlotRowW, kSlotRowH});
    maps.push_back(slots);

    MenuMap adjust{kAdjustMap, 560, 400, {}};
    PageTabs(adjust);
    // Row h holds a pair, 4 + h on the left and 8 + h on the right: the second row has 5 and 9,
    // both at y = 126.
    for (int h = 0; h < 4; ++h) {
        adjust.rects.push_back({4 + h, 207, 81 + 45 * h, 26, 26});
        adjust.rects.push_back({8 + h, 370, 81 + 45 * h, 26, 26});
    }
    adjust.rects.push_back({12, 180, 275, 110, 40});
    adjust.rects.push_back({13, 300, 275, 110, 40});
    maps.push_back(adjust);

    MenuMap status{kStatusMap, 600, 260, {}};
    for (int i = 0; i < 3; ++i) status.rects.push_back({1 + i, 10 + 115 * i, 5, 105, 35});
    for (int i = 0; i < 4; ++i) status.rects.push_back({4 + i, 432, 44 + 50 * i, 150, 44});
    maps.push_back(status);

    MenuMap partners{kPartnerMap, 800, 404, {}};
    // Fills two columns of three downwards: h = 4 is column 1, row 1, giving number 5 at (382,
    // 137).
    for (int h = 0; h < 6; ++h)
        partners.rects.push_back({1 + h, 198 + 184 * (h / 3), 94 + 43 * (h % 3), 170, 38});
    partners.rects.push_back({7, 560, 284, 140, 44});
    maps.push_back(partners);

    MenuMap places{kPlaceMap, 800, 404, {}};
    // Columns of five this time: h = 12 gives number 13 at (438, 163). The button below is 15, so
    // 14 stays unused in this map.
    for (int h = 0; h < 13; ++h)
        places.rects.push_back({1 + h, 172 + 133 * (h / 5), 87 + 38 * (h % 5), 125, 34});
    places.rects.push_back({15, 560, 284, 140, 44});
    maps.push_back(places);
}

} // namespace sample
