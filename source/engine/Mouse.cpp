/*
 * Keeps a pointer position inside the screen from the mouse's movements, and the button states of
 * the last two polls. Poll adds each movement to the position before it, clamps the result and, in
 * a window, moves the system pointer to match; SetPosition replaces the position the next Poll
 * starts from. HoldAlso adds buttons after a Poll, and IsOver tests the position against an
 * object's rectangle. SetAcquired passes the active flag on to the device and the system cursor.
 */
#include "engine/Mouse.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/GameObject2D.h"
#include "engine/View.h"

#include "platform/Cursor.h"
#include "platform/Render.h"

namespace {
C_Mouse* g_Mouse = nullptr;

const char* ButtonLetter(int code)
{
    // In the order of the input state codes: held, up, released, pressed.
    static const char* const kLetters[] = {"D", "U", "R", "P"};
    return kLetters[code];
}

// The console's mouse display (its "mouse" command).
bool ConsoleShowsMouse(const C_Console& console)
{
    return console.ShowMouse();
}
} // namespace

C_Mouse::C_Mouse()
{
    if (g_Mouse) throw Error("C_Mouse created twice");
    g_Mouse = this;
    try {
        if (!plat::IsInputOpen())
            throw Error("C_Mouse(): p_DI == NULL, DirectInput not initialized?", __FILE__, __LINE__, 0);
        if (int32_t result = plat::OpenDevice(plat::InputDevice::Mouse); result != plat::kInputOk)
            throw Error("C_Mouse(): CreateDevice() failed on mouse.", __FILE__, __LINE__, result);
    } catch (...) {
        g_Mouse = nullptr;
        throw;
    }
    device = true;
    // Both states start at the centre, so the first movement counts from there.
    for (plat::MouseState& state : states) {
        state = plat::MouseState{};
        state.x = plat::kScreenWidth / 2;
        state.y = plat::kScreenHeight / 2;
    }
    plat::AcquireDevice(plat::InputDevice::Mouse);
}

C_Mouse::~C_Mouse()
{
    if (device) plat::CloseDevice(plat::InputDevice::Mouse);
    if (g_Mouse == this) g_Mouse = nullptr;
}

C_Mouse* C_Mouse::GetInstance()
{
    return g_Mouse;
}

bool C_Mouse::Poll()
{
    // Cleared before the early returns, so a poll that reads nothing reports no turn.
    wheelTurn = 0;
    if (!g_ActiveFlag) return false;
    if (!device) throw Error("Poll(): p_DIMouse is NULL! It was not initialized.", __FILE__, __LINE__, 0);
    // Bound before the index changes, so it goes on naming the last position.
    const plat::MouseState& previous = states[currentIndex];
    currentIndex = (currentIndex + 1) % 2;
    plat::MouseState& current = states[currentIndex];
    if (plat::ReadMouse(current) != plat::kInputOk) {
        currentIndex = (currentIndex + 1) % 2;
        return false;
    }
    // Taken before the sum below turns z into a running total.
    wheelTurn = current.z;
    current.x += previous.x;
    current.y += previous.y;
    current.z += previous.z;
    // Both edges are allowed values: from x 5 a movement of -20 gives -15, held at 0. The wheel's
    // total is not clamped.
    if (current.x <= 0) current.x = 0;
    if (current.x >= plat::kScreenWidth) current.x = plat::kScreenWidth;
    if (current.y <= 0) current.y = 0;
    if (current.y >= plat::kScreenHeight) current.y = plat::kScreenHeight;

    C_Console* console = C_Console::GetInstance();
    if (console && ConsoleShowsMouse(*console)) {
        *console << "X: " << current.x << "  -  Y: " << current.y << "  -  Z: " << current.z << " "
                 << "Left - " << ButtonLetter(GetButtonState(0)) << " Right - "
                 << ButtonLetter(GetButtonState(1)) << " Middle - " << ButtonLetter(GetButtonState(2))
                 << C_Console::endl;
    }
    // In a window the system pointer is kept over the game's cursor, which the clamp may have held
    // at an edge (nothing when it is there already); full screen, the device itself puts a pointer
    // that went onto a bar of the letterbox back on the edge.
    if (const C_View* view = C_View::GetInstance(); view && view->IsWindowed())
        plat::WarpSystemCursor(current.x, current.y);
    return true;
}

void C_Mouse::HoldAlso(const uint8_t (&buttons)[plat::kMouseButtonCount])
{
    // Buttons are only added, so one held on the mouse itself stays down.
    for (int b = 0; b < plat::kMouseButtonCount; ++b)
        if (buttons[b]) states[currentIndex].buttons[b] = plat::kDown;
}

int C_Mouse::GetButtonState(int button) const
{
    if (button < 0 || button >= plat::kMouseButtonCount) return kInputUp;
    return InputStateCode(states[(currentIndex + 1) % 2].buttons[button],
                          states[currentIndex].buttons[button]);
}

void C_Mouse::SetPosition(const C_Vector2* position)
{
    if (!position) return;
    states[currentIndex].x = TruncateToPixel(position->x);
    states[currentIndex].y = TruncateToPixel(position->y);
    // The position is the system pointer's: it goes there too, and the next poll moves on from it.
    plat::WarpSystemCursor(states[currentIndex].x, states[currentIndex].y);
}

void C_Mouse::SetCursor(C_Sprite* sprite, int hotspotX, int hotspotY)
{
    p_CursorSprite = sprite;
    cursorHotspotX = hotspotX;
    cursorHotspotY = hotspotY;
}

void C_Mouse::SetAcquired()
{
    // The system cursor is switched even with no mouse object; only the device calls need one.
    const bool hasDevice = g_Mouse && g_Mouse->device;
    if (g_ActiveFlag) {
        plat::ShowSystemCursor(false);
        if (hasDevice) plat::AcquireDevice(plat::InputDevice::Mouse);
    } else {
        plat::ShowSystemCursor(true);
        if (hasDevice) plat::UnacquireDevice(plat::InputDevice::Mouse);
    }
}

bool C_Mouse::IsOver(const C_GameObject2D& object) const
{
    // The unscaled top-left corner: the scale stretches the rectangle right and down from it.
    const C_Vector2 corner = object.GetPosition();
    const C_Vector2& scale = object.GetScale();
    return IsPointInScaledRect(GetX(), GetY(), corner.x, corner.y, object.GetWidth(), object.GetHeight(),
                               scale.x, scale.y);
}

bool IsPointInScaledRect(double mx, double my, double left, double top, double width, double height,
                         double scaleX, double scaleY)
{
    // Left and top edges are inside, right and bottom outside, so rectangles side by side share no
    // point: left 100, width 50 and scale 2 cover 100 up to but not including 200.
    return left <= mx && mx < left + width * scaleX && top <= my && my < top + height * scaleY;
}
