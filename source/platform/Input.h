#pragma once
// The input devices: the system keyboard, the system mouse and the first attached joystick, each
// read as a snapshot once a frame.
//
// Keys are DirectInput scan codes (PC set-1 codes, 0x80 added for the extended keys: 1 Escape,
// 28 Enter, 57 Space, 200 Up, 203 Left, 205 Right, 208 Down, 79/81/71/73 keypad 1/3/7/9 ...).
// The mouse is the system pointer: its position in the main window is mapped back through the
// letterbox the 800 x 600 logical screen is shown in (Render.h), so that the game's position is
// always where the pointer is, whatever moves it (a mouse, a tablet, a touch screen, a remote
// desktop, a scripted client). The wheel is in steps of 120 per notch.
//
// Everything runs on the one thread of the message loop. The states follow the window system's
// events as the message pump (PeekMessage, Window.h) takes them from the queue; events the program
// synthesises (qvplay's input script, the Inject* calls) are queued as window-system events and
// take exactly the same road. So an injected event counts from the next pump on.
//
// Headless: no physical joystick is looked at (only virtual ones attached by tests); keyboard
// and mouse see only what is injected.
#include "platform/ResultName.h"

#include <cstdint>

namespace plat {

// Result codes of the input calls (ResultName.h names them); kResultOk is success.
inline constexpr int32_t kInputOk = kResultOk;
inline constexpr int32_t kInputNotAcquired = kResultNotAcquired; // device open but not acquired
inline constexpr int32_t kInputLost = kResultInputLost;          // device gone (unplugged)
inline constexpr int32_t kInputInvalidParam = kResultInvalidArgument;
inline constexpr int32_t kInputAlreadyOpen = kResultFail;                          // second open
inline constexpr int32_t kInputNotInitialized = static_cast<int32_t>(0x80070015u); // not open
inline constexpr int32_t kInputDeviceNotFound = static_cast<int32_t>(0x80040154u); // none attached

inline constexpr int kKeyCount = 256;
inline constexpr int kMouseButtonCount = 8;
inline constexpr int kWheelDelta = 120;      // wheel movement of one notch
inline constexpr int kJoystickAxisCount = 6; // x, y, z, rx, ry, rz
inline constexpr int kJoystickButtonCount = 128;
inline constexpr int kJoystickPovCount = 4;
inline constexpr uint32_t kPovCentred = 0xFFFFFFFF;

// Down bytes in the states are 0x80; up bytes 0.
inline constexpr uint8_t kDown = 0x80;

// One mouse read: the movement since the previous read (x, y; z is the wheel) and the buttons
// (0 left, 1 right, 2 middle, 3 and 4 the side buttons, 5 to 7 further ones). 20 bytes.
// x and y are the pointer's position on the screen less its position at the previous read, each
// held to 0 .. 800 and 0 .. 600; the first read counts from the screen's centre.
struct MouseState
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    uint8_t buttons[kMouseButtonCount] = {};
};
static_assert(sizeof(MouseState) == 20);

// One joystick read. Axes and sliders are in the range set by SetJoystickAxisRange (0 .. 65535
// until then); a point of view is in hundredths of a degree clockwise from up, kPovCentred when
// released. The velocity, acceleration and force sets stay zero. 272 bytes.
struct JoystickState
{
    int32_t axes[kJoystickAxisCount] = {}; // x, y, z, rx, ry, rz
    int32_t sliders[2] = {};
    uint32_t povs[kJoystickPovCount] = {kPovCentred, kPovCentred, kPovCentred, kPovCentred};
    uint8_t buttons[kJoystickButtonCount] = {};
    int32_t velocity[8] = {};
    int32_t acceleration[8] = {};
    int32_t force[8] = {};
};
static_assert(sizeof(JoystickState) == 272);

struct JoystickCaps
{
    int axes = 0;
    int buttons = 0;
    int povs = 0;
};

enum class InputDevice
{
    Keyboard,
    Mouse,
    Joystick,
};

// ---- the input system ----------------------------------------------------------------------

// Opens the input system; every device call needs it. Pairs with CloseInput (which closes the
// devices still open). A second open while open is refused with kInputAlreadyOpen.
int32_t OpenInput();
void CloseInput();
bool IsInputOpen();

// ---- devices -------------------------------------------------------------------------------

// Opens the system keyboard or the system mouse. kInputNotInitialized without OpenInput,
// kInputAlreadyOpen when it is open already. A device starts unacquired. For the joystick use
// OpenJoystick.
int32_t OpenDevice(InputDevice device);
// Closes the device (unacquiring it); nothing when it is not open.
void CloseDevice(InputDevice device);
bool IsDeviceOpen(InputDevice device);

// Starts and stops delivery. Reads of an unacquired device fail with kInputNotAcquired. The
// pointer's position is followed all the time, so that the first mouse read after an acquire
// brings the game's position to where the pointer went meanwhile; the wheel and the button taps
// count only while acquired. Acquiring an acquired device, or releasing a released one, does
// nothing.
int32_t AcquireDevice(InputDevice device);
void UnacquireDevice(InputDevice device);

// The 256-byte key state (kDown = down), indexed by scan code. A key that went down since the last
// successful read reads as down, even when it is up again by now (a quick tap between two reads).
int32_t ReadKeyboard(uint8_t (&state)[kKeyCount]);
// The movement since the last successful read (MouseState) and the buttons. A button that went down
// since the last successful read reads as down, even when it is up again by now (a tap or a
// click shorter than a frame). A failed read keeps the movement and the taps for the next one.
// A pointer beyond the screen (on a bar of the letterbox, or out of the window) is moved back onto
// the point read (WarpSystemCursor), so that a movement back counts in the next read.
int32_t ReadMouse(MouseState& state);

// Number of attached joysticks (0 when none).
int JoystickCount();
// Opens the joystick `index` (0 .. JoystickCount() - 1) as the joystick device.
int32_t OpenJoystick(int index);
int32_t GetJoystickCaps(JoystickCaps& caps);
// Sets the range axis `axis` (0 .. caps.axes - 1) is reported in; the full travel is mapped onto
// min .. max, the centre onto their middle.
int32_t SetJoystickAxisRange(int axis, int32_t min, int32_t max);
// Updates the joystick and reads it; kInputLost once it has been unplugged.
int32_t ReadJoystick(JoystickState& state);

// Moves the system pointer to (x, y) of the 800 x 600 screen in the main window (full screen or
// not; headless only the followed position moves). The next read counts its movement from
// (x, y): the move itself is not reported. Nothing when the pointer is there already.
void WarpSystemCursor(int x, int y);

// ---- injection: the same road as the window system's events ----------------------------------

// Whether some key of the window system gives scan code `dik`.
bool IsKeyCode(int dik);
// Queues a key event for scan code `dik`. False (nothing queued) for a code no key of the
// window system produces.
bool InjectKey(int dik, bool down);
// Queues a pointer motion to (x, y) of the 800 x 600 screen (x and y may lie beyond it).
void InjectMousePosition(int x, int y);
// Queues a pointer motion as the window system reports it: an absolute point (x, y) of the main
// window, with no relative part. Nothing without a main window.
void InjectWindowMousePosition(int x, int y);
// Queues a pointer motion by (dx, dy) pixels of the main window from where the system pointer was
// at the last motion the message pump took or the last warp, as a mouse moves it (the pointer may
// end on a bar of the letterbox). Nothing without a main window or before the first of those.
void InjectWindowMouseMotion(int dx, int dy);
// Queues wheel notches (positive away from the user).
void InjectMouseWheel(int notches);
// Queues a button event (0 .. 7). False for another number.
bool InjectMouseButton(int button, bool down);

} // namespace plat
