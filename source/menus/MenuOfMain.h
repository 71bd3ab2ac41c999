#pragma once
// The board's head-up panel (menu 1): the current player's name, day, money, HP and two figures,
// and a column of five buttons at the left edge that slides in and out: roll, item bag, status
// pages, town mini-map and system menu. It owns the screen that buttons 2, 3 and 5 open and acts
// on their results. One per play-through, made by the in-game state.
#include "board/ScenarioParts.h"
#include "stage/MenuKit.h"

#include <cstdint>
#include <memory>

class C_Character;
class C_MenuOfItem;
class C_MenuOfStatus;
class C_MenuOfSystem;

class C_MenuOfMain final : public C_MainPanel
{
public:
    static constexpr int kButtons = 5;
    // Offsets of the button column: fully in, at the start of a slide in, fully out.
    static constexpr int kIn = 0;
    static constexpr int kSlideInStart = -227;
    static constexpr int kOut = -278;

    // The one main panel, or null.
    static C_MenuOfMain* GetInstance();

    C_MenuOfMain();
    ~C_MenuOfMain() override;
    C_MenuOfMain(const C_MenuOfMain&) = delete;
    C_MenuOfMain& operator=(const C_MenuOfMain&) = delete;

    void SetPlayer(int slot) override;
    void SlidePanel(bool in) override;
    void SetAction(int value) override;
    bool IsRollRequested() const override { return rollRequest != 0; }
    void ClearRollRequest() override;
    void Update() override;
    void Draw() override;
    // The decimal value with the value digits, or as three digits with `sheet`; 9 px apart, a
    // minus sign as animation 10.
    void DrawNumber(int value, double x, double y, C_UiTemplateSprite* sheet = nullptr);

    // Uses what the item bag returned: an outfit is worn, any other item used on its target; a
    // movement card then asks for the roll.
    void UseBagResult(int r);

    int GetSlideX() const { return slideX; }
    bool IsShown() const { return shown != 0; }
    bool IsSlideDone() const { return slideDone != 0; }
    int GetBusy() const { return busy; }
    int GetButton() const { return button; }
    C_MenuOfItem* GetItemBag() const { return itemBag.get(); }
    C_MenuOfStatus* GetStatus() const { return status.get(); }
    C_MenuOfSystem* GetSystemMenu() const { return systemMenu.get(); }

private:
    void Slide();
    void Input();
    void Act();
    void UpdateScreen();

    int32_t slideX = kIn;
    int32_t slideDir = 0; // 0 still, 1 in, 2 out
    float slideStart = 0.0f;
    int32_t shown = 1;
    int32_t slideDone = 1;
    int32_t rollRequest = 0;
    int32_t busy = 0;
    int32_t waiting = 0; // the button (1 to 5) whose key was pressed while the panel slid in
    int32_t button = 0;
    C_HitMap hitMap;
    C_Character* member = nullptr;
    menu::Sheet panel;
    menu::Sheet buttons[kButtons];
    menu::Sheet hpBar;
    menu::Sheet year;
    menu::Sheet dayDigits;
    menu::Sheet valueDigits;
    std::unique_ptr<C_MenuOfItem> itemBag;
    std::unique_ptr<C_MenuOfSystem> systemMenu;
    std::unique_ptr<C_MenuOfStatus> status;
};
