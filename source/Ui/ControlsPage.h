#pragma once
// The page of the controls, drawn over the screen at hand: a table of what the keyboard, the mouse
// and the controller do there, one row a binding, and on the board the d-pad's four directions
// on the slant of the town. The controller's column is read off the layout the screen claims
// (DeriveRow), so that it names the buttons that really hold each key.
#include "engine/PadLayout.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class C_UiTemplateSprite;

// What a row binds: the keys (scan codes) and mouse buttons that do it, and what the controller
// does besides holding them (a stick, a hold). Texts are CP950.
struct S_ControlsBinding
{
    std::string action;
    std::vector<int> keys;
    // Drawn for the keys in place of their names (the keypad's walk, the digits).
    std::string keysText;
    std::vector<int> mouseButtons;
    std::string mouse;
    std::string padExtra;
    // The controller slot whose buttons are looked up (the duel's second player: 1).
    int pad = 0;
    // The keys do it together (Ctrl and Shift): a controller does it only if it holds them all.
    bool chord = false;
};

struct S_ControlsRow
{
    std::string action, keyboard, mouse, controller;
};

struct S_ControlsSheet
{
    std::string title;
    std::vector<S_ControlsRow> rows;
    // The board's slant: the controller's name of the d-pad direction that walks north-east,
    // south-east, south-west and north-west (empty: no slant drawn).
    std::array<std::string, 4> slant;
};

// The name of a key as the page draws it (CP950), empty for a code no keyboard sends.
std::string ControlsKeyName(int scanCode);
// The controller's buttons of slot `binding.pad` in `layout` that hold one of the binding's keys
// or mouse buttons (the right trigger holds the right Ctrl key, the left trigger the layout's
// key), named as the page draws them, then `padExtra`.
std::string ControlsPadText(const S_ControlsBinding& binding, const C_PadLayout& layout);
S_ControlsRow DeriveRow(const S_ControlsBinding& binding, const C_PadLayout& layout);
// The d-pad direction that holds each walking keypad key of C_PadLayout::kWalkKeys on the slant.
std::array<std::string, 4> ControlsSlant(const C_PadLayout& layout);

class C_ControlsPage
{
public:
    // Where the table and the slant stand, and the colour the slant's arrows are drawn in.
    static constexpr double kTableTop = 96, kRowPitch = 32;
    static constexpr double kSlantX = 400, kSlantY = 500;
    static constexpr uint32_t kArrowColour = 0xFFFFD200u;

    explicit C_ControlsPage(S_ControlsSheet sheet);
    ~C_ControlsPage();
    C_ControlsPage(const C_ControlsPage&) = delete;
    C_ControlsPage& operator=(const C_ControlsPage&) = delete;

    const S_ControlsSheet& Sheet() const { return sheet; }
    void Draw();

private:
    S_ControlsSheet sheet;
    std::unique_ptr<C_UiTemplateSprite> quad;
};
