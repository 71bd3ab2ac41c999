#pragma once
// The platform layer's seams: what tests (and the tools that draw labels through the text drawer)
// install in place of a device, a box or an ending. The game itself never calls them, so they are
// not part of the platform's interface headers. Each is defined beside what it replaces.
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Pad.h"
#include "platform/Render.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// What one SpriteDraw asked for.
struct DrawRecord
{
    std::string texture; // the texture's name
    IntRect source;
    Transform2D transform;
    Vec2 position;
    Argb colour = 0;
};

// Tests install one to see every clear, draw and present, in call order. The device still draws
// when it is open; with a recorder and no open device the frame and pass calls succeed and only
// record (so drawing code is testable without any device).
class DrawRecorder
{
public:
    virtual ~DrawRecorder() = default;
    virtual void OnClear(const IntRect& /*rect*/, Argb /*colour*/) {}
    virtual void OnDraw(const DrawRecord& record) = 0;
    virtual void OnPresent() {}
};

// What one Font::Draw asked for.
struct TextRecord
{
    std::string face; // CP950, as asked for
    int cellHeight = 0;
    std::string text; // CP950
    int x = 0;
    int y = 0;
    IntRect clip;
    Argb colour = 0;
};

// Tests install one to see every text draw, in call order, before its glyphs are drawn.
class TextRecorder
{
public:
    virtual ~TextRecorder() = default;
    virtual void OnText(const TextRecord& record) = 0;
};

// Answers a box instead of showing it.
using BoxHandler =
    std::function<BoxAnswer(const std::string& text, const std::string& caption, BoxStyle style)>;

// Replaces the ending of plat::Exit (the hook typically throws an exception of the test's own).
void SetExitHook(std::function<void(int code)> hook);

// Answers boxes instead of showing them (an empty function restores the normal behaviour).
void SetMessageBoxHandler(BoxHandler handler);

// Drops every waiting message.
void ClearMessages();

// Makes TestDeviceState report `state` until ResetDevice or the next call.
void SetDeviceState(DeviceState state);

// Headless, the software device turns a frame's clears and draws into pixels only when something
// reads them back. Off, a device opened afterwards draws each at once, as a seen window does
// (tests and benchmarks compare the two). On by default.
void SetDeferredDrawing(bool on);

// Install a recorder (not owned; null removes it). It must outlive its installation.
void SetDrawRecorder(DrawRecorder* recorder);
void SetTextRecorder(TextRecorder* recorder);

// The next `count` reads of `device` fail with `result` (the device itself stays as it is).
void FailNextReads(InputDevice device, int32_t result, int count = 1);
// Queues the key event the window system sends for the key it names `name` (its own key names:
// "Keypad 7", "Left Alt", "Return", ","), the way a real keyboard's key takes: the key table turns
// it into a scan code as the pump takes it. False for a name the window system does not know.
bool InjectWindowKey(const char* name, bool down);
// Attaches a virtual joystick (seen by JoystickCount and OpenJoystick also headless); returns its
// index, or -1. Detached again by CloseInput.
int AttachVirtualJoystick(int axes, int buttons, int povs);
// Sets a virtual joystick's axis (-32768 .. 32767), button or point of view (hundredths of a
// degree, multiples of 4500, or kPovCentred); seen at the next ReadJoystick.
void SetVirtualJoystickAxis(int index, int axis, int value);
void SetVirtualJoystickButton(int index, int button, bool down);
void SetVirtualJoystickPov(int index, int pov, uint32_t hundredthsOfDegree);
// Unplugs a virtual joystick or controller: reads of it fail with kInputLost from then on, and a
// controller leaves its slot (Pad.h) at the next pump.
void DetachVirtualJoystick(int index);
// Plugs in a virtual game controller with every button and axis of Pad.h; the window system's
// game-controller layer knows it, so it takes a slot at the next pump as a real one would. Returns
// its index (for the calls below and DetachVirtualJoystick), or -1.
int AttachVirtualPad();
void SetVirtualPadButton(int index, PadButton button, bool down);
// `value` as ReadPad is to report it: a stick -32768 .. 32767, a trigger 0 .. 32767 (below 0 is 0).
void SetVirtualPadAxis(int index, PadAxis axis, int value);

} // namespace plat
