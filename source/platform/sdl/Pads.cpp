// The game controllers over SDL's game-controller layer. Slots are kept here from the events the
// message pump takes, as the keys are in Input.cpp.
#include "platform/sdl/Pads.h"

#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Pad.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

static_assert(int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

struct Slot
{
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    uint8_t held[kPadButtonCount] = {};
    // Buttons that went down since the last read of the slot.
    uint8_t tapped[kPadButtonCount] = {};
    int16_t axes[kPadAxisCount] = {};
};

bool g_Open = false;
Slot g_Slots[kPadSlots];

Slot* SlotOf(SDL_JoystickID id)
{
    for (Slot& slot : g_Slots)
        if (slot.controller && slot.id == id) return &slot;
    return nullptr;
}

// Takes device `index` into the first free slot when it is a game controller the game may see
// (headless: a virtual one) and is not in a slot yet.
void Plug(int index)
{
    if (index < 0 || index >= SDL_NumJoysticks() || !SDL_IsGameController(index)) return;
    if (IsHeadless() && !SDL_JoystickIsVirtual(index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0 || SlotOf(id)) return;
    Slot* free =
        std::find_if(std::begin(g_Slots), std::end(g_Slots), [](const Slot& s) { return !s.controller; });
    if (free == std::end(g_Slots)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) return;
    *free = Slot{};
    free->controller = controller;
    free->id = id;
    // What it holds already: its later events only tell changes.
    for (int b = 0; b < kPadButtonCount; ++b)
        free->held[b] = SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b)) ? kDown : 0;
    for (int a = 0; a < kPadAxisCount; ++a)
        free->axes[a] = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a));
}

void PlugAll()
{
    for (int index = 0, count = SDL_NumJoysticks(); index < count; ++index) Plug(index);
}

void Unplug(SDL_JoystickID id)
{
    Slot* slot = SlotOf(id);
    if (!slot) return;
    SDL_GameControllerClose(slot->controller);
    *slot = Slot{};
    // A controller that found every slot taken gets this one.
    PlugAll();
}

} // namespace

namespace sdl {

void OpenPads()
{
    g_Open = true;
    PlugAll();
}

void ClosePads()
{
    for (Slot& slot : g_Slots) {
        if (slot.controller) SDL_GameControllerClose(slot.controller);
        slot = Slot{};
    }
    g_Open = false;
}

void OnPadEvent(const SDL_Event& event)
{
    if (!g_Open) return;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Plug(event.cdevice.which); // a device index
        break;
    case SDL_JOYDEVICEADDED:
        // A joystick that a mapping added meanwhile makes a controller.
        Plug(event.jdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Unplug(event.cdevice.which); // an instance id
        break;
    case SDL_JOYDEVICEREMOVED:
        Unplug(event.jdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Slot* slot = SlotOf(event.cbutton.which); slot && event.cbutton.button < kPadButtonCount) {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            slot->held[event.cbutton.button] = down ? kDown : 0;
            if (down) slot->tapped[event.cbutton.button] = kDown;
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Slot* slot = SlotOf(event.caxis.which); slot && event.caxis.axis < kPadAxisCount)
            slot->axes[event.caxis.axis] = event.caxis.value;
        break;
    default:
        break;
    }
}

} // namespace sdl

bool ReadPad(int slot, PadState& state)
{
    state = PadState{};
    if (!g_Open || slot < 0 || slot >= kPadSlots || !g_Slots[slot].controller) return false;
    Slot& s = g_Slots[slot];
    for (int b = 0; b < kPadButtonCount; ++b) state.buttons[b] = s.held[b] | s.tapped[b];
    std::memset(s.tapped, 0, sizeof s.tapped);
    std::copy(std::begin(s.axes), std::end(s.axes), state.axes);
    return true;
}

bool IsPadPlugged(int slot)
{
    return g_Open && slot >= 0 && slot < kPadSlots && g_Slots[slot].controller;
}

int AddPadMappings(const std::string& text)
{
    if (!g_Open) return -1;
    if (text.empty()) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(std::min<size_t>(text.size(), INT32_MAX)));
    if (!rw) return -1;
    const int added = SDL_GameControllerAddMappingsFromRW(rw, 1);
    PlugAll();
    return added;
}

} // namespace plat
