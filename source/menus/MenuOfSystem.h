#pragma once
// The system menu (menu 3): Save, Load and Adjust pages. Save and Load list the 16 save slots two
// at a time with the preview of each; Adjust has the music and sound volumes, the text speed and
// the walk speed, which act at once, and two buttons that ask to return to the title or to quit.
// The title opens it in its load-only form (the Load page alone, tabs inert); the main panel opens
// it on the Adjust page.
#include "menus/SaveSlotInfo.h"
#include "stage/MenuKit.h"
#include "world/WorldLinks.h"

#include <cstdint>
#include <memory>
#include <string>

class C_MenuOfSystem
{
public:
    enum Page
    {
        kSave = 0,
        kLoad = 1,
        kAdjust = 2,
    };
    static constexpr int kSlots = 16;
    static constexpr int kSaveAction = 2004;
    static constexpr int kLoadAction = 0;

    explicit C_MenuOfSystem(bool fromTitle);
    ~C_MenuOfSystem();
    C_MenuOfSystem(const C_MenuOfSystem&) = delete;
    C_MenuOfSystem& operator=(const C_MenuOfSystem&) = delete;

    // 0 while open; -1 closed; 999 a save was loaded from the title; 1 back to the title; 2 quit.
    int Update();
    void Draw();
    // Reads the previews of the two rows shown at scroll position `s`.
    void ScanSlots(int s);
    void SaveOrLoad();
    void DrawNumber(int value, double x, double y, int form);
    void DrawSmallNumber(int value, double x, double y, int form);

    // The slot file of slot 1-16.
    static std::string SlotPath(int slot);
    // The shared preview table of the two visible rows.
    static const C_SaveSlotInfo& GetSlotInfo(int row);

    int GetPage() const { return page; }
    int GetScroll() const { return scroll; }
    int GetSlider(int k) const { return sliders[k]; }
    bool IsConfirmOpen() const { return confirmOpen != 0; }
    // The message box of a refused load or a failed save is up.
    bool IsBoxOpen() const { return boxOpen != 0; }
    const std::string& GetConfirmText() const { return confirmText; }
    int GetHovered() const { return hovered; }

private:
    void Input();
    void AdjustInput(int region);
    // The slots a page (two) back or on, as the arrows turn them: the sound, the mark, the rows.
    void ScrollSlots(int by);
    void SlotInput(int region);
    void SetPage(int p);
    void Ask(int textId);
    // Writes KEPT into the settings file; a write that fails opens the box of a failed save.
    void KeepSettings(const S_KeptSettings& kept);
    // The refusal sound and the message box with TEXT (CP950).
    void Refuse(const std::string& text);
    void StepSlider(int button);
    // True when the last save or load succeeded.
    bool lastOk = false;

    int32_t fromTitle = 0;
    int32_t confirmOpen = 0;
    int32_t result = 0;
    int32_t page = kAdjust;
    int32_t scroll = 0;
    int32_t closeLit = 0;
    int32_t upLit = 0;
    int32_t downLit = 0;
    int32_t hovered = -1;
    int32_t chosenRow = 0;
    std::string confirmText;
    int32_t sliders[4] = {};
    int32_t action = kSaveAction;
    C_HitMap saveLoadMap;
    C_HitMap adjustMap;
    menu::Sheet pages[3];
    menu::Sheet tabs[3];
    menu::Sheet rowLight;
    menu::Sheet closeLight;
    menu::Sheet sliderBar;
    menu::Sheet minusLight;
    menu::Sheet plusLight;
    menu::Sheet quitButton;  // "MNU_3_8.txt"
    menu::Sheet titleButton; // "MNU_3_9.txt"
    menu::Sheet smallDigits;
    menu::Sheet largeDigits;
    menu::Sheet scrollMark;
    menu::Sheet upArrow;
    menu::Sheet downArrow;
    // The load-only form: the tabs it cannot open (Save, Adjust) are veiled where the map has them.
    struct TabBox
    {
        int x = 0, y = 0, w = 0, h = 0;
    };
    TabBox inertTabs[2];
    menu::Sheet veil; // "C_0001.txt", stretched over an inert tab
    // "MNU_3_10.txt", where the world has it: the labels of a row's values (day, scores, date,
    // play time), drawn for the first row at (0, 0), shown only on a row that holds a save.
    menu::Sheet rowLabels;
    void FindInertTabs();
    menu::C_Confirmation confirmation;
    int32_t boxOpen = 0;
    menu::C_MessageBox box;
};
