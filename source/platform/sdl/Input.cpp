// The input devices over SDL. The key, button and movement states are kept here from the events
// the message pump takes from SDL's queue (the window system's and the synthesised ones alike);
// SDL's own keyboard state is not used, since pushed events never reach it.
#include "platform/Input.h"
#include "platform/detail/Seams.h"

#include "platform/Headless.h"
#include "platform/Render.h"
#include "platform/Window.h"
#include "platform/detail/InputEvents.h"
#include "platform/sdl/KeyTable.h"
#include "platform/sdl/Pads.h"
#include "platform/sdl/SdlMain.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {
namespace {

struct Failure
{
    int32_t result = 0;
    int count = 0;
};

struct AxisRange
{
    int32_t min = 0;
    int32_t max = 65535;
};

struct VirtualStick
{
    SDL_Joystick* handle = nullptr; // our own handle, to set its values
    bool attached = false;
};

struct InputSystem
{
    bool open = false;
    uint8_t keys[kKeyCount] = {};
    // Keys that went down since the last successful keyboard read: a key tapped and released
    // between two reads still reads as down once.
    uint8_t tapped[kKeyCount] = {};
    uint8_t buttons[kMouseButtonCount] = {};
    // Buttons that went down since the last successful mouse read, latched as the keys are.
    uint8_t tappedButtons[kMouseButtonCount] = {};

    bool deviceOpen[3] = {};
    bool acquired[3] = {};
    Failure failures[3];

    // Where the system pointer is, on the screen (beyond its edges when the pointer is on a bar
    // of the letterbox), and where it was, held to the screen, at the last successful mouse read
    // (or the last warp). Both start at the centre, where the game's position starts.
    int pointerX = kScreenWidth / 2, pointerY = kScreenHeight / 2;
    int readX = kScreenWidth / 2, readY = kScreenHeight / 2;
    bool pointerKnown = false; // no motion yet: the pointer may be anywhere
    // The pointer's point in the main window, from its motions and the warps.
    int windowX = 0, windowY = 0;
    bool windowPointKnown = false;
    int32_t wheel = 0;

    SDL_Joystick* joystick = nullptr;
    AxisRange ranges[kJoystickAxisCount + 2];
    std::vector<VirtualStick> virtualSticks;
};

InputSystem g_Input;

constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

int Slot(InputDevice device)
{
    return static_cast<int>(device);
}

bool TakeFailure(InputDevice device, int32_t& result)
{
    Failure& failure = g_Input.failures[Slot(device)];
    if (failure.count <= 0) return false;
    --failure.count;
    result = failure.result;
    return true;
}

// Mouse buttons as SDL numbers them (1 left, 2 middle, 3 right, 4 and 5 the side buttons) and
// as the game does (0 left, 1 right, 2 middle, 3 and 4 the side buttons).
int GameButtonFromSdl(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton >= 4 && sdlButton <= 8 ? sdlButton - 1 : -1;
    }
}

int SdlButtonFromGame(int button)
{
    static constexpr int kMap[kMouseButtonCount] = {
        SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, 4, 5, 6, 7, 8};
    return kMap[button];
}

// The window as the pointer sees it. The main window shows the screen at the renderer's pixels
// (Present's rectangle), another window at its own size.
WindowView ViewOf(SDL_Window* window)
{
    WindowView view;
    SDL_GetWindowSize(window, &view.width, &view.height);
    view.pixelWidth = view.width;
    view.pixelHeight = view.height;
    if (window != sdl::MainWindow()) return view;
    view.wholeSteps = GetWindowChoice().wholeSteps;
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    int w = 0, h = 0;
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
        view.pixelWidth = w;
        view.pixelHeight = h;
    }
    return view;
}

// A point of the window `windowId` as a point of the screen, through the letterbox the screen is
// shown in; a point of no window is one of the screen already.
void PointerFromWindow(uint32_t windowId, int x, int y)
{
    g_Input.pointerKnown = true;
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) {
        g_Input.pointerX = x;
        g_Input.pointerY = y;
        return;
    }
    if (window == sdl::MainWindow()) {
        g_Input.windowX = x;
        g_Input.windowY = y;
        g_Input.windowPointKnown = true;
    }
    ScreenPointInWindow(ViewOf(window), x, y, g_Input.pointerX, g_Input.pointerY);
}

bool MouseDelivers()
{
    return g_Input.deviceOpen[Slot(InputDevice::Mouse)] && g_Input.acquired[Slot(InputDevice::Mouse)];
}

void OnEvent(const SDL_Event& e)
{
    if (!g_Input.open) return;
    sdl::OnPadEvent(e);
    const SDL_Event* event = &e;
    switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (int dik = sdl::ScanCodeFromSdl(event->key.keysym.scancode)) {
            g_Input.keys[dik] = event->type == SDL_KEYDOWN ? kDown : 0;
            if (event->type == SDL_KEYDOWN) g_Input.tapped[dik] = kDown;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = GameButtonFromSdl(event->button.button);
        if (button < 0) break;
        g_Input.buttons[button] = event->type == SDL_MOUSEBUTTONDOWN ? kDown : 0;
        if (event->type == SDL_MOUSEBUTTONDOWN) g_Input.tappedButtons[button] = kDown;
        break;
    }
    case SDL_MOUSEMOTION:
        // The position, not the relative part: it is what every pointing device reports.
        PointerFromWindow(event->motion.windowID, event->motion.x, event->motion.y);
        break;
    case SDL_MOUSEWHEEL:
        if (!MouseDelivers()) break;
        {
            int notches = event->wheel.y;
            if (event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            g_Input.wheel += notches * kWheelDelta;
        }
        break;
    default:
        break;
    }
}

// The joysticks the game may see: every attached one, or only the virtual ones when headless.
std::vector<int> VisibleJoysticks()
{
    std::vector<int> indices;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i)
        if (!IsHeadless() || SDL_JoystickIsVirtual(i)) indices.push_back(i);
    return indices;
}

int32_t ScaleAxis(int value, const AxisRange& range)
{
    // Rounded, so that the two halves of the travel are mirror images (-1 and 0 both at the centre).
    int64_t span = int64_t(range.max) - range.min;
    return int32_t(range.min + ((int64_t(value) + 32768) * span * 2 + 65535) / (2 * 65535));
}

uint32_t PovFromHat(uint8_t hat)
{
    switch (hat) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    default:
        return kPovCentred;
    }
}

uint8_t HatFromPov(uint32_t pov)
{
    static constexpr uint8_t kHats[8] = {SDL_HAT_UP,   SDL_HAT_RIGHTUP,  SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
                                         SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT,  SDL_HAT_LEFTUP};
    if (pov == kPovCentred || pov >= 36000) return SDL_HAT_CENTERED;
    return kHats[((pov + 2250) / 4500) % 8];
}

VirtualStick* GetVirtual(int index)
{
    if (index < 0 || index >= int(g_Input.virtualSticks.size())) return nullptr;
    VirtualStick& stick = g_Input.virtualSticks[index];
    return stick.attached ? &stick : nullptr;
}

int DeviceIndexOf(SDL_Joystick* handle)
{
    SDL_JoystickID id = SDL_JoystickInstanceID(handle);
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

bool PushEvent(SDL_Event& event)
{
    return SDL_PushEvent(&event) >= 0;
}

bool PushKey(SDL_Scancode code, bool down)
{
    if (code == SDL_SCANCODE_UNKNOWN || !g_Input.open) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    if (SDL_Window* window = sdl::MainWindow()) event.key.windowID = SDL_GetWindowID(window);
    return PushEvent(event);
}

} // namespace

namespace detail {

bool HasWaitingEvents()
{
    return SDL_WasInit(SDL_INIT_EVENTS) && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace detail

// ---- the input system ----------------------------------------------------------------------

int32_t OpenInput()
{
    if (g_Input.open) return kInputAlreadyOpen;
    // Video first: key names (and so the characters the message pump makes of keys) come from it.
    // Controllers are followed while the window is in the background too: the game itself stops
    // reading them then, and a button let go meanwhile must not stay down.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!sdl::EnsureVideo() || SDL_InitSubSystem(kSubsystems) != 0) return kInputNotInitialized;
    static const bool listening = [] {
        sdl::AddEventListener(OnEvent);
        return true;
    }();
    (void)listening;
    g_Input = InputSystem{};
    g_Input.open = true;
    sdl::OpenPads();
    return kInputOk;
}

void CloseInput()
{
    if (!g_Input.open) return;
    CloseDevice(InputDevice::Joystick);
    CloseDevice(InputDevice::Mouse);
    CloseDevice(InputDevice::Keyboard);
    sdl::ClosePads();
    for (VirtualStick& stick : g_Input.virtualSticks) {
        if (stick.attached) {
            int index = DeviceIndexOf(stick.handle);
            if (index >= 0) SDL_JoystickDetachVirtual(index);
        }
        SDL_JoystickClose(stick.handle);
    }
    SDL_QuitSubSystem(kSubsystems);
    g_Input = InputSystem{};
}

bool IsInputOpen()
{
    return g_Input.open;
}

// ---- devices -------------------------------------------------------------------------------

int32_t OpenDevice(InputDevice device)
{
    if (!g_Input.open) return kInputNotInitialized;
    if (device == InputDevice::Joystick) return kInputInvalidParam;
    if (g_Input.deviceOpen[Slot(device)]) return kInputAlreadyOpen;
    g_Input.deviceOpen[Slot(device)] = true;
    g_Input.acquired[Slot(device)] = false;
    return kInputOk;
}

void CloseDevice(InputDevice device)
{
    if (!g_Input.deviceOpen[Slot(device)]) return;
    UnacquireDevice(device);
    g_Input.deviceOpen[Slot(device)] = false;
    if (device == InputDevice::Joystick) {
        SDL_JoystickClose(g_Input.joystick);
        g_Input.joystick = nullptr;
    }
}

bool IsDeviceOpen(InputDevice device)
{
    return g_Input.deviceOpen[Slot(device)];
}

int32_t AcquireDevice(InputDevice device)
{
    if (!g_Input.deviceOpen[Slot(device)]) return kInputNotInitialized;
    if (g_Input.acquired[Slot(device)]) return kInputOk;
    g_Input.acquired[Slot(device)] = true;
    if (device == InputDevice::Keyboard) std::memset(g_Input.tapped, 0, sizeof g_Input.tapped);
    if (device == InputDevice::Mouse) {
        // Wheel turns and taps from before are not the game's (the pointer's position is).
        g_Input.wheel = 0;
        std::memset(g_Input.tappedButtons, 0, sizeof g_Input.tappedButtons);
    }
    return kInputOk;
}

void UnacquireDevice(InputDevice device)
{
    if (!g_Input.acquired[Slot(device)]) return;
    g_Input.acquired[Slot(device)] = false;
}

int32_t ReadKeyboard(uint8_t (&state)[kKeyCount])
{
    const int slot = Slot(InputDevice::Keyboard);
    if (!g_Input.deviceOpen[slot]) return kInputNotInitialized;
    if (!g_Input.acquired[slot]) return kInputNotAcquired;
    int32_t result;
    if (TakeFailure(InputDevice::Keyboard, result)) return result;
    for (int i = 0; i < kKeyCount; ++i) state[i] = g_Input.keys[i] | g_Input.tapped[i];
    std::memset(g_Input.tapped, 0, sizeof g_Input.tapped);
    return kInputOk;
}

int32_t ReadMouse(MouseState& state)
{
    const int slot = Slot(InputDevice::Mouse);
    if (!g_Input.deviceOpen[slot]) return kInputNotInitialized;
    if (!g_Input.acquired[slot]) return kInputNotAcquired;
    int32_t result;
    if (TakeFailure(InputDevice::Mouse, result)) return result;
    // Held to the screen before the difference, so that the game's position, which the game holds
    // there too, is always the pointer's.
    const int x = std::clamp(g_Input.pointerX, 0, kScreenWidth);
    const int y = std::clamp(g_Input.pointerY, 0, kScreenHeight);
    state.x = x - g_Input.readX;
    state.y = y - g_Input.readY;
    state.z = g_Input.wheel;
    g_Input.readX = x;
    g_Input.readY = y;
    g_Input.wheel = 0;
    for (int i = 0; i < kMouseButtonCount; ++i)
        state.buttons[i] = g_Input.buttons[i] | g_Input.tappedButtons[i];
    std::memset(g_Input.tappedButtons, 0, sizeof g_Input.tappedButtons);
    // A pointer beyond the screen (on a bar of the letterbox, or out of the window) goes back onto
    // the edge it is held to: otherwise it would have to cross the bar again before a movement back
    // moved the game's position.
    if (g_Input.pointerX != x || g_Input.pointerY != y) WarpSystemCursor(x, y);
    return kInputOk;
}

int JoystickCount()
{
    return g_Input.open ? int(VisibleJoysticks().size()) : 0;
}

int32_t OpenJoystick(int index)
{
    if (!g_Input.open) return kInputNotInitialized;
    const int slot = Slot(InputDevice::Joystick);
    if (g_Input.deviceOpen[slot]) return kInputAlreadyOpen;
    std::vector<int> visible = VisibleJoysticks();
    if (index < 0 || index >= int(visible.size())) return kInputDeviceNotFound;
    SDL_Joystick* joystick = SDL_JoystickOpen(visible[index]);
    if (!joystick) return kInputDeviceNotFound;
    g_Input.joystick = joystick;
    g_Input.deviceOpen[slot] = true;
    g_Input.acquired[slot] = false;
    std::fill(std::begin(g_Input.ranges), std::end(g_Input.ranges), AxisRange{});
    return kInputOk;
}

int32_t GetJoystickCaps(JoystickCaps& caps)
{
    if (!g_Input.joystick) return kInputNotInitialized;
    caps.axes = std::clamp(SDL_JoystickNumAxes(g_Input.joystick), 0, kJoystickAxisCount + 2);
    caps.buttons = std::clamp(SDL_JoystickNumButtons(g_Input.joystick), 0, kJoystickButtonCount);
    caps.povs = std::clamp(SDL_JoystickNumHats(g_Input.joystick), 0, kJoystickPovCount);
    return kInputOk;
}

int32_t SetJoystickAxisRange(int axis, int32_t min, int32_t max)
{
    if (!g_Input.joystick) return kInputNotInitialized;
    JoystickCaps caps;
    GetJoystickCaps(caps);
    if (axis < 0 || axis >= caps.axes || min >= max) return kInputInvalidParam;
    g_Input.ranges[axis] = {min, max};
    return kInputOk;
}

int32_t ReadJoystick(JoystickState& state)
{
    const int slot = Slot(InputDevice::Joystick);
    if (!g_Input.deviceOpen[slot]) return kInputNotInitialized;
    if (!g_Input.acquired[slot]) return kInputNotAcquired;
    int32_t result;
    if (TakeFailure(InputDevice::Joystick, result)) return result;
    SDL_JoystickUpdate();
    SDL_Joystick* joystick = g_Input.joystick;
    if (!SDL_JoystickGetAttached(joystick)) return kInputLost;
    JoystickCaps caps;
    GetJoystickCaps(caps);
    state = JoystickState{};
    for (int axis = 0; axis < caps.axes; ++axis) {
        int32_t value = ScaleAxis(SDL_JoystickGetAxis(joystick, axis), g_Input.ranges[axis]);
        if (axis < kJoystickAxisCount)
            state.axes[axis] = value;
        else
            state.sliders[axis - kJoystickAxisCount] = value;
    }
    for (int button = 0; button < caps.buttons; ++button)
        state.buttons[button] = SDL_JoystickGetButton(joystick, button) ? kDown : 0;
    for (int pov = 0; pov < caps.povs; ++pov) state.povs[pov] = PovFromHat(SDL_JoystickGetHat(joystick, pov));
    return kInputOk;
}

void WarpSystemCursor(int x, int y)
{
    g_Input.readX = x;
    g_Input.readY = y;
    if (g_Input.pointerKnown && g_Input.pointerX == x && g_Input.pointerY == y) return;
    g_Input.pointerKnown = true;
    g_Input.pointerX = x;
    g_Input.pointerY = y;
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? sdl::MainWindow() : nullptr;
    if (!window) return;
    // The first window point whose point of the screen is (x, y), so that the motion the warp
    // causes reports (x, y) again.
    if (!WindowPointOfScreen(ViewOf(window), x, y, g_Input.windowX, g_Input.windowY)) return;
    g_Input.windowPointKnown = true;
    if (!IsHeadless()) SDL_WarpMouseInWindow(window, g_Input.windowX, g_Input.windowY);
}

// ---- injection -----------------------------------------------------------------------------

bool IsKeyCode(int dik)
{
    return sdl::SdlFromScanCode(dik) != SDL_SCANCODE_UNKNOWN;
}

bool InjectKey(int dik, bool down)
{
    return PushKey(sdl::SdlFromScanCode(dik), down);
}

void InjectMousePosition(int x, int y)
{
    if (!g_Input.open) return;
    // No window: the point is one of the screen already.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    PushEvent(event);
}

void InjectWindowMousePosition(int x, int y)
{
    SDL_Window* window = sdl::MainWindow();
    if (!g_Input.open || !window) return;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
    PushEvent(event);
}

void InjectWindowMouseMotion(int dx, int dy)
{
    if (!g_Input.windowPointKnown) return;
    const auto moved = [](int from, int by) {
        return int(std::clamp<int64_t>(int64_t(from) + by, INT32_MIN, INT32_MAX));
    };
    InjectWindowMousePosition(moved(g_Input.windowX, dx), moved(g_Input.windowY, dy));
}

void InjectMouseWheel(int notches)
{
    if (!g_Input.open || !notches) return;
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.preciseY = float(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    PushEvent(event);
}

bool InjectMouseButton(int button, bool down)
{
    if (button < 0 || button >= kMouseButtonCount || !g_Input.open) return false;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = uint8_t(SdlButtonFromGame(button));
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    return PushEvent(event);
}

// ---- test seams ----------------------------------------------------------------------------

void FailNextReads(InputDevice device, int32_t result, int count)
{
    g_Input.failures[Slot(device)] = {result, count};
}

int AttachVirtualJoystick(int axes, int buttons, int povs)
{
    if (!g_Input.open) return -1;
    int deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, povs);
    if (deviceIndex < 0) return -1;
    SDL_Joystick* handle = SDL_JoystickOpen(deviceIndex);
    if (!handle) {
        SDL_JoystickDetachVirtual(deviceIndex);
        return -1;
    }
    g_Input.virtualSticks.push_back({handle, true});
    return int(g_Input.virtualSticks.size()) - 1;
}

void SetVirtualJoystickAxis(int index, int axis, int value)
{
    if (VirtualStick* stick = GetVirtual(index))
        SDL_JoystickSetVirtualAxis(stick->handle, axis, Sint16(std::clamp(value, -32768, 32767)));
}

void SetVirtualJoystickButton(int index, int button, bool down)
{
    if (VirtualStick* stick = GetVirtual(index))
        SDL_JoystickSetVirtualButton(stick->handle, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void SetVirtualJoystickPov(int index, int pov, uint32_t hundredthsOfDegree)
{
    if (VirtualStick* stick = GetVirtual(index))
        SDL_JoystickSetVirtualHat(stick->handle, pov, HatFromPov(hundredthsOfDegree));
}

bool InjectWindowKey(const char* name, bool down)
{
    // The window system's own name of the key, so that the key table is not asked which key it is.
    return name && PushKey(SDL_GetScancodeFromName(name), down);
}

int AttachVirtualPad()
{
    // A virtual joystick of the controller type with these counts gets a mapping from SDL itself:
    // button k is SDL's button k, axis k its axis k.
    return AttachVirtualJoystick(kPadAxisCount, kPadButtonCount, 0);
}

// A real controller reports a change as it happens: the virtual one's events are queued at once
// too (not at the next pump), so that the frame about to run takes them as it takes a key.
static void ReportVirtualPad()
{
    SDL_JoystickUpdate();
}

void SetVirtualPadButton(int index, PadButton button, bool down)
{
    SetVirtualJoystickButton(index, int(button), down);
    ReportVirtualPad();
}

void SetVirtualPadAxis(int index, PadAxis axis, int value)
{
    // SDL reads a trigger's full travel, -32768 to 32767, as 0 to 32767.
    if (axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight)
        value = std::clamp(value, 0, int(kPadAxisMax)) * 2 - kPadAxisMax;
    SetVirtualJoystickAxis(index, int(axis), value);
    ReportVirtualPad();
}

void DetachVirtualJoystick(int index)
{
    VirtualStick* stick = GetVirtual(index);
    if (!stick) return;
    int deviceIndex = DeviceIndexOf(stick->handle);
    if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    stick->attached = false;
}

} // namespace plat
