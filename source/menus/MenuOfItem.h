#pragma once
// The item bag (menu 2): the current player's three inventory pages as tabs (usable cards, gifts,
// outfits), ten entries a page in two columns of five, and the description of the entry under
// the mouse. Using a card or wearing an outfit is confirmed first and, where the item needs one,
// goes through a follow-up screen: the character pick, the date choice or the choice list.
//
// Result: -1 closed without use; the item id alone (no target, an outfit, or a date made);
// (slot + 1) x 65536 + id after the character pick; (1000 + row) x 65536 + id after the list.
#include "stage/MenuKit.h"

#include <cstdint>
#include <memory>
#include <string>

class C_MenuOfChoice;
class C_MenuOfDate;
class C_MenuOfTarget;

class C_MenuOfItem
{
public:
    enum State
    {
        kBrowsing = 0,
        kAsking = 1,
        kMessageOpen = 2,
        kPickOpen = 3,
        kDateOpen = 4,
        kListOpen = 5,
    };
    static constexpr int kEntries = 10;

    C_MenuOfItem();
    ~C_MenuOfItem();
    C_MenuOfItem(const C_MenuOfItem&) = delete;
    C_MenuOfItem& operator=(const C_MenuOfItem&) = delete;

    void SelectTab(int page);
    int Update();
    void Draw();

    int GetState() const { return state; }
    int GetTab() const { return tab; }
    int GetHoveredCell() const { return hoveredCell; }
    const std::string& GetDescription() const { return description; }
    int GetEntry(int i) const { return entries[i].id; }
    C_MenuOfDate* GetDate() const { return date.get(); }
    C_MenuOfChoice* GetChoice() const { return choice.get(); }

private:
    struct Entry
    {
        int32_t id = 0;
        int32_t frame = 0;
    };

    void Input();
    void Refuse(int textId);
    void Answer(int answer);
    int ClickedId() const;

    Entry entries[kEntries];
    int32_t result = 0;
    int32_t state = kBrowsing;
    int32_t useKind = 0;
    int32_t tab = -1;
    int32_t hoveredCell = -1;
    int32_t closeLit = 0;
    std::string description;
    std::string question;
    int32_t kind = 0;
    C_HitMap tabMap;
    menu::Sheet background;
    menu::Sheet highlight;
    menu::Sheet tabStrip;
    menu::Sheet closeLight;
    menu::Sheet frameOverlay;
    menu::Sheet cards;
    menu::Sheet gifts;
    menu::Sheet outfits;
    menu::C_Confirmation confirmation;
    menu::C_MessageBox box;
    std::unique_ptr<C_MenuOfTarget> pick;
    std::unique_ptr<C_MenuOfDate> date;
    std::unique_ptr<C_MenuOfChoice> choice;
};
