#pragma once
// Stage screen 5: buying from the store of the map event where the current member stands, and
// selling anything in the bag for half its price. Ten icons to a page, three pages; hovering shows
// the item's text and its price, a click asks for confirmation (after the money and bag checks
// when buying); the close button ends the screen.
#include "Ui/HitMap.h"
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>
#include <string>

class C_StageQuestion;
class C_UiTemplateSprite;
namespace menu {
class C_MessageBox;
}

class C_StageShop : public C_StageSubScreen
{
public:
    static constexpr int kEntries = 30;
    static constexpr int kPages = 3;
    enum
    {
        kBrowsing = 0,
        kConfirming = 1,
        kMessage = 2,
    };

    C_StageShop();
    ~C_StageShop() override;

    // 0 buy, 1 sell (-1 empties the list while the sell list is made again). The page is kept.
    void SetTab(int t);
    // 0 while open, 1 once closed.
    int Update() override;
    void Draw() override;
    // The money: for a negative value the minus frame at (x, y), the digits from x + 10.
    void DrawNumber(int value, double x, double y);

    int GetState() const { return state; }
    int GetTab() const { return tab; }
    int GetPage() const { return page; }
    int GetHoveredCell() const { return hoveredCell; }
    int GetEntry(int i) const { return list[i].id; }
    int GetIcon(int i) const { return list[i].icon; }
    bool IsMessageOpen() const;

private:
    struct Entry
    {
        int32_t id = 0;
        int32_t icon = 0;
    };
    void Add(int id, int& count);
    void Input();
    void Confirm();
    // The icon sheet of an item's id range.
    C_UiTemplateSprite& IconSheet(int id) const;

    int32_t state = kBrowsing;
    int32_t result = 0;
    int32_t tab = -1;
    int32_t page = 0;
    int32_t closeHovered = 0, previousHovered = 0, nextHovered = 0;
    int32_t selected = 0;
    int32_t hoveredCell = -1;
    Entry list[kEntries];
    std::string hoveredText;
    C_HitMap hitMap;
    std::unique_ptr<C_UiTemplateSprite> p_Page, p_Tabs, p_PageIndicator, p_Close, p_Highlight, p_Frame;
    std::unique_ptr<C_UiTemplateSprite> p_Icons[3];
    std::unique_ptr<C_UiTemplateSprite> p_Previous, p_Next, p_Digits;
    std::unique_ptr<C_StageQuestion> p_Question;
    std::unique_ptr<menu::C_MessageBox> p_Box;
};
