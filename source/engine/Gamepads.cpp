#include "engine/Gamepads.h"

#include "engine/ScanCodes.h"

#include "platform/Pad.h"

#include <algorithm>
#include <cmath>

namespace {

// All the way over, once the acceleration is done: 900 pixels a second. From rest a stick starts
// at a third of that and reaches it in 0.35 s, so that a push all the way crosses 800 pixels in
// about a second and a nudge moves the pointer by a pixel or two.
constexpr double kFullSpeed = 900.0;
constexpr double kStartShare = 1.0 / 3.0;
constexpr double kRampSeconds = 0.35;

double Unit(int16_t axis)
{
    return std::max(-1.0, axis / double(plat::kPadAxisMax));
}

} // namespace

double C_Gamepads::PointerSpeed(double deflection, double held)
{
    if (!(deflection > kDeadZone)) return 0.0;
    const double d = std::min(1.0, (deflection - kDeadZone) / (1.0 - kDeadZone));
    const double ramp = std::min(1.0, kStartShare + (1.0 - kStartShare) * std::max(0.0, held) / kRampSeconds);
    // Squared, so that the first part of the travel is for fine placing.
    return kFullSpeed * d * d * ramp;
}

void C_Gamepads::ReadBack(Held& h, bool down, Reading& out)
{
    if (!h.down) return;
    if (down) {
        if (++h.reads == kBackHoldReads) out.backHeld = true;
        return;
    }
    h.down = false;
    if (h.reads >= kBackHoldReads) return; // spent on the controls page
    out.backTapped = true;
    for (const uint8_t key : h.keys)
        if (key) out.keys[key] = plat::kDown;
    if (h.mouseButton >= 0) out.buttons[h.mouseButton] = plat::kDown;
}

void C_Gamepads::Read(const C_PadLayout& layout, double seconds, Reading& out)
{
    out = Reading{};
    seconds = std::clamp(seconds, 0.0, 0.1); // a stalled frame does not fling the pointer
    double stickX = 0, stickY = 0, deflection = 0;
    for (int pad = 0; pad < plat::kPadSlots; ++pad) {
        plat::PadState state;
        const bool plugged = plat::ReadPad(pad, state);
        for (int b = 0; b < plat::kPadButtonCount; ++b) {
            Held& h = held[pad][b];
            if (b == int(plat::PadButton::Back)) {
                if (!h.down && plugged && state.buttons[b]) {
                    const auto button = static_cast<plat::PadButton>(b);
                    h = {true, layout.GetKeys(pad, button), layout.GetMouseButton(pad, button)};
                    out.pressed[b] = true;
                }
                if (plugged)
                    ReadBack(h, state.buttons[b] != 0, out);
                else
                    h.down = false; // unplugged: nothing was pressed
                continue;
            }
            if (!plugged || !state.buttons[b]) {
                h.down = false;
                continue;
            }
            if (!h.down) {
                const auto button = static_cast<plat::PadButton>(b);
                h = {true, layout.GetKeys(pad, button), layout.GetMouseButton(pad, button)};
                out.pressed[b] = true;
            }
            for (const uint8_t key : h.keys)
                if (key) out.keys[key] = plat::kDown;
            if (h.mouseButton >= 0) out.buttons[h.mouseButton] = plat::kDown;
        }
        if (!plugged) continue;
        if (state.axes[int(plat::PadAxis::TriggerRight)] > kTriggerHalf)
            out.keys[kKeyRightControl] = plat::kDown;
        if (layout.GetLeftTriggerKey() && state.axes[int(plat::PadAxis::TriggerLeft)] > kTriggerHalf)
            out.keys[layout.GetLeftTriggerKey()] = plat::kDown;
        // Two sticks pushed at once do not add up: the one pushed further moves the pointer.
        const double x = Unit(state.axes[int(plat::PadAxis::LeftX)]);
        const double y = Unit(state.axes[int(plat::PadAxis::LeftY)]);
        const double d = std::hypot(x, y);
        if (d > deflection) stickX = x, stickY = y, deflection = d;
    }
    const double speed = PointerSpeed(deflection, heldSeconds);
    if (speed <= 0) {
        heldSeconds = 0;
        restX = restY = 0;
        return;
    }
    restX += speed * seconds * stickX / deflection;
    restY += speed * seconds * stickY / deflection;
    heldSeconds += seconds;
    out.dx = static_cast<int>(std::trunc(restX));
    out.dy = static_cast<int>(std::trunc(restY));
    restX -= out.dx;
    restY -= out.dy;
}
