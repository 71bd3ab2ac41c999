#pragma once
// Game controllers, read through the window system's game-controller layer: any controller its
// database knows, and those that mappings added at run time (AddPadMappings) name.
//
// Controllers sit in kPadSlots slots. One plugged in (before the input system opens or at any
// time after) takes the first free slot; one unplugged leaves its slot, its buttons up and its
// axes centred, so one unplugged and plugged back in takes its slot again. A fifth one is not
// looked at until a slot is free.
//
// The states follow the window system's events as the message pump takes them (Input.h), as the
// keys do: a button that went down since the last read of its slot reads as down once, even when it
// is up again by now. Everything needs the input system (OpenInput) and runs on the loop's thread.
//
// Headless: no physical controller is looked at, only virtual ones attached by tests.
#include <cstdint>
#include <string>

namespace plat {

inline constexpr int kPadSlots = 4;

// The buttons, in the window system's order (its names: a, b, x, y, back, guide, start, leftstick,
// rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright).
enum class PadButton : uint8_t
{
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kPadButtonCount = 15;

// The axes, in the window system's order (leftx, lefty, rightx, righty, triggerleft, triggerright).
enum class PadAxis : uint8_t
{
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
};
inline constexpr int kPadAxisCount = 6;

inline constexpr int16_t kPadAxisMax = 32767;

// One read of a slot. Buttons are kDown (0x80) or 0, indexed by PadButton. Sticks read -32768 to
// 32767 (x to the right, y downward, 0 at rest); triggers 0 (released) to 32767 (pressed fully).
struct PadState
{
    uint8_t buttons[kPadButtonCount] = {};
    int16_t axes[kPadAxisCount] = {};
};

// Reads slot `slot` (0 .. kPadSlots - 1). False, with `state` at rest, when no controller is in it.
bool ReadPad(int slot, PadState& state);
// Whether a controller is in slot `slot`.
bool IsPadPlugged(int slot);

// Adds controller mappings written as the window system's database writes them (one a line, "GUID,
// name, bindings", '#' comments; lines for other systems are skipped). A controller already
// plugged in that a new mapping names is taken at once. Returns how many mappings were added, or
// -1 when the input system is closed or the text is refused as a whole.
int AddPadMappings(const std::string& text);

} // namespace plat
