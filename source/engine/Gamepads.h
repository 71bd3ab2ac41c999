#pragma once
// The game controllers as the game sees them, read once a frame by the controller hub: what every
// plugged-in controller holds becomes keys and mouse buttons (by a C_PadLayout), the right trigger
// pressed past half the right Ctrl key, and the left stick a movement of the pointer, with
// acceleration: a stick pushed all the way crosses the 800-pixel screen in about a second, one
// pushed a little moves it pixel by pixel. A button holds what the layout of the frame it went down
// gave it until it is up again: a press is spent on what it did, so that a screen that closes under
// it and the next screen's layout do not make it a second press of something else. Back alone
// acts as it is let go: held half a second it asks for the page of the controls instead.
#include "engine/PadLayout.h"

#include "platform/Input.h"

#include <cstdint>

class C_Gamepads
{
public:
    // One frame's reading: held bytes (plat::kDown) by scan code and by mouse button, and the
    // pointer's movement in whole pixels.
    struct Reading
    {
        uint8_t keys[plat::kKeyCount] = {};
        uint8_t buttons[plat::kMouseButtonCount] = {};
        int dx = 0;
        int dy = 0;
        // The buttons that went down in this read, on any controller.
        bool pressed[plat::kPadButtonCount] = {};
        // Back held for kBackHoldReads reads, in this read (the controls page).
        bool backHeld = false;
        // A short press of Back ended in this read: what Back holds is held in this read alone.
        bool backTapped = false;
    };

    // Beyond this share of its travel a stick moves the pointer.
    static constexpr double kDeadZone = 0.2;
    // Back held this many reads (half a second at 60 frames) asks for the controls page; a shorter
    // press does what the layout gives Back, as it is let go.
    static constexpr int kBackHoldReads = 30;
    // A trigger beyond this reading is pressed.
    static constexpr int kTriggerHalf = 16384;

    // Reads every slot. `seconds` is the time since the last read (what the pointer moves over).
    void Read(const C_PadLayout& layout, double seconds, Reading& out);

    // The pointer's speed in pixels a second for a stick pushed `deflection` (0 at rest, 1 all
    // the way) for `heldSeconds` already.
    static double PointerSpeed(double deflection, double heldSeconds);

private:
    struct Held
    {
        bool down = false;
        C_PadLayout::Keys keys{};
        int mouseButton = -1;
        int reads = 0; // the reads it has been down in
    };
    // Back, which acts as it is let go unless it was held for the controls page.
    void ReadBack(Held& h, bool down, Reading& out);

    Held held[plat::kPadSlots][plat::kPadButtonCount];
    double heldSeconds = 0;
    double restX = 0, restY = 0; // the fractions of a pixel moved and not yet reported
};
