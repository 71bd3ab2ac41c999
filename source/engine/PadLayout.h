#pragma once
// What the buttons of a game controller do in the game: the keys each one holds down in the game's
// key state and the mouse button it holds, per controller slot (the duel gives each player a
// controller of their own), and whether the arrow keys also hold the keypad's walking keys.
// The controller hub applies the standard layout, or the one a screen claims for a frame
// (C_Controller::UsePadLayout). Whatever the layout, the right trigger pressed past half holds the
// right Ctrl key and the left stick moves the pointer (C_Gamepads).
#include "engine/ScanCodes.h"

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
    // A the left mouse button and a box's yes; B the right mouse button, Escape (back, no, close)
    // and a box's no; X Space (the roll); Start F (the system menu); Back S (the status pages); the
    // d-pad the arrow keys, and it moves the pointer between the screen's buttons. On every pad.
    // Y F2 and the right stick's click F3 (the lines' two paces), the left trigger Page Up (the
    // history of the lines).
    static const C_PadLayout& Standard();
    // The menus' over the board: the standard one, but B is not the right button (which would
    // let the board's view go behind the menu it closes), and the shoulders page back and on.
    static const C_PadLayout& Menus();
    // A human's walk on the board: the arrows walk (SetArrowsWalk), the d-pad does not move the
    // pointer, and B takes the step back (kKeyPadBack) instead of letting the view go.
    static const C_PadLayout& Walk();

    // The arrow keys and the keypad keys they hold on a walk: up, right, down, left hold the
    // keypad's 9, 3, 1 and 7, the board's north-east, south-east, south-west and north-west.
    static constexpr int kWalkKeys[4][2] = {
        {kKeyUp, kKeypad9}, {kKeyRight, kKeypad3}, {kKeyDown, kKeypad1}, {kKeyLeft, kKeypad7}};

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

    // Whether a press of the d-pad also moves the pointer to the nearest button in its direction
    // (C_PadTargets); off on screens where the d-pad means something of its own.
    C_PadLayout& SetNavigates(bool on);

    const Keys& GetKeys(int pad, plat::PadButton button) const;
    int GetMouseButton(int pad, plat::PadButton button) const;
    bool ArrowsWalk() const { return arrowsWalk; }
    bool Navigates() const { return navigates; }
    int GetLeftTriggerKey() const { return leftTriggerKey; }

    bool operator==(const C_PadLayout&) const = default;

private:
    struct Binding
    {
        Keys keys{};
        int8_t mouseButton = -1;
        bool operator==(const Binding&) const = default;
    };
    template <typename F> C_PadLayout& ForPads(int pad, plat::PadButton button, F change);

    std::array<std::array<Binding, plat::kPadButtonCount>, plat::kPadSlots> pads{};
    bool arrowsWalk = false;
    bool navigates = false;
    uint8_t leftTriggerKey = 0;
};
