#pragma once
// What the buttons of a game controller do in the game: the keys each one holds down in the game's
// key state and the mouse button it holds, per controller slot (the duel gives each player a
// controller of their own), and whether the arrow keys also hold the keypad's walking keys.
// The controller hub applies the standard layout, or the one a screen claims for a frame
// (C_Controller::UsePadLayout). Whatever the layout, the right trigger pressed past half holds the
// right Ctrl key and the left stick moves the pointer (C_Gamepads).
#include "platform/Pad.h"

#include <array>
#include <cstdint>

class C_PadLayout
{
public:
    static constexpr int kAllPads = -1;
    static constexpr int kMaxKeys = 4;
    using Keys = std::array<uint8_t, kMaxKeys>; // scan codes, 0 ends the list

    // Nothing bound.
    C_PadLayout() = default;
    // A the left mouse button; B the right mouse button and Escape (back, no, close); X Space (the
    // roll); Start F (the system menu); Back S (the status pages); the d-pad the arrow keys. On
    // every pad. Y F2 and the right stick's click F3 (the lines' two paces), the left trigger Page Up
    // (the history of the lines).
    static const C_PadLayout& Standard();

    // `button` of pad `pad` (kAllPads: of every pad) holds key `scanCode` too; a key beyond
    // kMaxKeys, or one the button holds already, changes nothing.
    C_PadLayout& AddKey(plat::PadButton button, int scanCode, int pad = kAllPads);
    // `button` of pad `pad` holds mouse button `mouseButton` (0 .. 7; -1 none).
    C_PadLayout& SetMouseButton(plat::PadButton button, int mouseButton, int pad = kAllPads);
    // The left trigger pressed past half holds key `scanCode` (0: none), on every pad.
    C_PadLayout& SetLeftTriggerKey(int scanCode);
    // The arrow keys, the keyboard's and the d-pad's, also hold the keypad's 9, 3, 1 and 7 (up,
    // right, down, left): the four directions of a human's walk on the board.
    C_PadLayout& SetArrowsWalk(bool on);

    const Keys& GetKeys(int pad, plat::PadButton button) const;
    int GetMouseButton(int pad, plat::PadButton button) const;
    bool ArrowsWalk() const { return arrowsWalk; }
    int GetLeftTriggerKey() const { return leftTriggerKey; }

private:
    struct Binding
    {
        Keys keys{};
        int8_t mouseButton = -1;
    };
    template <typename F> C_PadLayout& ForPads(int pad, plat::PadButton button, F change);

    std::array<std::array<Binding, plat::kPadButtonCount>, plat::kPadSlots> pads{};
    bool arrowsWalk = false;
    uint8_t leftTriggerKey = 0;
};
