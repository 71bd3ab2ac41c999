/*
 * Builds the tables that say which keys and which mouse button each controller button holds, slot
 * by slot. Every change to a button goes through ForPads, which picks the slots, while the setters
 * check the values. The ready-made layouts are built once, on first call; Menus and Walk start as
 * copies of Standard, so a change to Standard reaches them too. The getters answer a pad or button
 * out of range as one with nothing bound.
 */
#include "engine/PadLayout.h"

#include "engine/ScanCodes.h"

#include "platform/Input.h"

#include <algorithm>

using plat::PadButton;

template <typename F> C_PadLayout& C_PadLayout::ForPads(int pad, PadButton button, F change)
{
    // The unsigned cast turns a negative button value into a huge one, so a single comparison
    // rejects both ends of the range.
    const auto b = static_cast<size_t>(button);
    if (b >= static_cast<size_t>(plat::kPadButtonCount)) return *this;
    // A `pad` that is neither kAllPads nor a slot number matches no slot, so the call changes
    // nothing.
    for (int p = 0; p < plat::kPadSlots; ++p)
        if (pad == kAllPads || pad == p) change(pads[static_cast<size_t>(p)][b]);
    return *this;
}

const C_PadLayout& C_PadLayout::Standard()
{
    static const C_PadLayout layout = [] {
        C_PadLayout l;
        l.SetMouseButton(PadButton::A, 0)
            .AddKey(PadButton::A, kKeyPadYes)
            .SetMouseButton(PadButton::B, 1)
            .AddKey(PadButton::B, kKeyEscape)
            .AddKey(PadButton::B, kKeyPadNo)
            .AddKey(PadButton::X, kKeySpace)
            .AddKey(PadButton::Start, kKeyF)
            .AddKey(PadButton::Back, kKeyS)
            .AddKey(PadButton::DpadUp, kKeyUp)
            .AddKey(PadButton::DpadDown, kKeyDown)
            .AddKey(PadButton::DpadLeft, kKeyLeft)
            .AddKey(PadButton::DpadRight, kKeyRight)
            .AddKey(PadButton::Y, kKeyF2)
            .AddKey(PadButton::RightStick, kKeyF3)
            .SetLeftTriggerKey(kKeyPageUp)
            .SetNavigates(true);
        return l;
    }();
    return layout;
}

const C_PadLayout& C_PadLayout::Menus()
{
    // The chain returns a reference to the temporary copy, so `layout` must be an object of its
    // own: the temporary dies at the end of this statement. B loses only its mouse button and
    // keeps Escape and kKeyPadNo.
    static const C_PadLayout layout = C_PadLayout(Standard())
                                          .SetMouseButton(PadButton::B, -1)
                                          .AddKey(PadButton::LeftShoulder, kKeyPadPrevPage)
                                          .AddKey(PadButton::RightShoulder, kKeyPadNextPage);
    return layout;
}

const C_PadLayout& C_PadLayout::Walk()
{
    // B ends up with three of its four key places taken: Escape, kKeyPadNo and kKeyPadBack.
    static const C_PadLayout layout = C_PadLayout(Standard())
                                          .SetArrowsWalk(true)
                                          .SetNavigates(false)
                                          .SetMouseButton(PadButton::B, -1)
                                          .AddKey(PadButton::B, kKeyPadBack);
    return layout;
}

C_PadLayout& C_PadLayout::AddKey(PadButton button, int scanCode, int pad)
{
    // 0 marks a free place in the list and codes are stored in one byte, so only 1 to 255 can be
    // bound.
    if (scanCode <= 0 || scanCode > 255) return *this;
    return ForPads(pad, button, [scanCode](Binding& binding) {
        const auto code = static_cast<uint8_t>(scanCode);
        if (std::find(binding.keys.begin(), binding.keys.end(), code) != binding.keys.end()) return;
        // Taking the first free place keeps the codes packed at the front, which lets a reader
        // stop at the first 0.
        const auto free = std::find(binding.keys.begin(), binding.keys.end(), uint8_t{0});
        if (free != binding.keys.end()) *free = code;
    });
}

C_PadLayout& C_PadLayout::SetMouseButton(PadButton button, int mouseButton, int pad)
{
    if (mouseButton < -1 || mouseButton >= plat::kMouseButtonCount) return *this;
    // Replaces the earlier mouse button, where AddKey adds to the keys; -1 is let through so that
    // a derived layout can unbind one.
    return ForPads(pad, button, [mouseButton](Binding& binding) {
        binding.mouseButton = static_cast<int8_t>(mouseButton);
    });
}

C_PadLayout& C_PadLayout::SetLeftTriggerKey(int scanCode)
{
    if (scanCode >= 0 && scanCode <= 255) leftTriggerKey = static_cast<uint8_t>(scanCode);
    return *this;
}

C_PadLayout& C_PadLayout::SetArrowsWalk(bool on)
{
    arrowsWalk = on;
    return *this;
}

C_PadLayout& C_PadLayout::SetNavigates(bool on)
{
    navigates = on;
    return *this;
}

const C_PadLayout::Keys& C_PadLayout::GetKeys(int pad, PadButton button) const
{
    // Static because the function returns a reference, which has to outlive the call.
    static const Keys kNone{};
    const auto b = static_cast<size_t>(button);
    if (pad < 0 || pad >= plat::kPadSlots || b >= static_cast<size_t>(plat::kPadButtonCount)) return kNone;
    return pads[static_cast<size_t>(pad)][b].keys;
}

int C_PadLayout::GetMouseButton(int pad, PadButton button) const
{
    const auto b = static_cast<size_t>(button);
    if (pad < 0 || pad >= plat::kPadSlots || b >= static_cast<size_t>(plat::kPadButtonCount)) return -1;
    return pads[static_cast<size_t>(pad)][b].mouseButton;
}
