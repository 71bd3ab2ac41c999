#pragma once
// The status pages (menu 9): one party member at a time on three pages, 0 profile, 1 records (the
// group-A and group-B scores with the member's rank in the party for each), 2 relations (the
// partners met, each with a level 0-4); tabs on the right switch between the members.
#include "stage/MenuKit.h"

#include <cstdint>
#include <string>

class C_Character;

class C_MenuOfStatus
{
public:
    // The ranked values: group-A scores 0-3, group-A total, group-B scores 0-3, group-B total,
    // stat 8 and stat 9.
    static constexpr int kRanks = 12;
    enum RankIndex
    {
        kRankATotal = 4,
        kRankBTotal = 9,
        kRankStat8 = 10,
        kRankStat9 = 11,
    };

    C_MenuOfStatus();
    ~C_MenuOfStatus();
    C_MenuOfStatus(const C_MenuOfStatus&) = delete;
    C_MenuOfStatus& operator=(const C_MenuOfStatus&) = delete;

    void SetPage(int p);
    void SetCharacter(int slot);
    void ComputeRanks();
    // 0 while open, -1 Escape, 1 the close box.
    int Update();
    void Draw();
    // Decimal digits 9 px apart, a minus sign as animation 11; returns the characters drawn.
    int DrawNumber(int value, double x, double y);

    // The relation level of an affection value.
    static int RelationLevel(int affection);

    int GetPage() const { return page; }
    int GetShownSlot() const { return shownSlot; }
    int GetRank(int i) const { return ranks[i]; }

private:
    void Input();
    // The page sheet of `page` for the shown member.
    C_UiTemplateSprite& PageSheet();

    int32_t result = 0;
    int32_t page = 0;
    int32_t closeLit = 0;
    int32_t selectedTab = -1;
    std::string names[4];
    int32_t ranks[kRanks] = {};
    int32_t shownSlot = 0;
    C_Character* shown = nullptr;
    C_HitMap hitMap;
    menu::Sheet profilePage;
    menu::Sheet recordsPage;
    menu::Sheet relationsPage1;
    menu::Sheet relationsPage0;
    menu::Sheet pageTabs;
    menu::Sheet typeSheet;
    menu::Sheet digits;
    menu::Sheet level;
    menu::Sheet partners;
    menu::Sheet memberLight;
    menu::Sheet starSign;
    menu::Sheet hpBar;
    menu::Sheet computerPortrait;
    menu::Sheet closeLight;
};
