/*
 * Finds the first joystick that opens and turns its first two axes into one direction code. The
 * constructor opens it and sets it up; each later Poll reads into one of two states and takes the
 * direction from it. The instance registers itself, so that the static SetAcquired can follow the
 * application's active flag without being handed an object.
 */
#include "engine/Joystick.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/Error.h"

#include "platform/ResultName.h"

namespace {
C_Joystick* g_Joystick = nullptr;

constexpr int32_t kAxisMin = -1000;
constexpr int32_t kAxisMax = 1000;
// Beyond this much travel from the centre an axis counts as pushed.
constexpr int32_t kDeadZone = 250;

// The console's joystick display (its "joystick" command).
bool ConsoleShowsJoystick(const C_Console&)
{
    return false;
}
} // namespace

C_Joystick::C_Joystick()
{
    if (g_Joystick) throw Error("C_Joystick created twice");
    // Registered before the checks, so each path that throws must clear it again: the destructor
    // does not run for a constructor that throws.
    g_Joystick = this;
    if (!plat::IsInputOpen()) {
        g_Joystick = nullptr;
        throw Error("C_Joystick(): p_DI == NULL. Was not initialized, or something like that.");
    }
    try {
        // The first joystick that opens is the one; the others are never looked at.
        for (int index = 0, count = plat::JoystickCount(); index < count; ++index) {
            if (plat::OpenJoystick(index) != plat::kInputOk) continue;
            NewJoystick();
            break;
        }
    } catch (...) {
        // Closes a joystick that opened but failed in NewJoystick.
        plat::CloseDevice(plat::InputDevice::Joystick);
        g_Joystick = nullptr;
        throw;
    }
}

C_Joystick::~C_Joystick()
{
    if (g_Joystick == this) g_Joystick = nullptr;
    if (device) plat::CloseDevice(plat::InputDevice::Joystick);
}

C_Joystick* C_Joystick::GetInstance()
{
    return g_Joystick;
}

void C_Joystick::NewJoystick()
{
    if (device) throw Error("C_Joystick::NewJoystick(): tried to create more than one!");
    device = true;
    if (int32_t result = plat::GetJoystickCaps(capabilities); result != plat::kInputOk)
        throw Error("C_Joystick::NewJoystick(): GetCapabilities failed", __FILE__, __LINE__, result);
    for (int axis = 0; axis < capabilities.axes; ++axis) NewAxis(axis);
    plat::AcquireDevice(plat::InputDevice::Joystick);
    if (C_Console* console = C_Console::GetInstance()) *console << "Joystick enabled" << C_Console::endl;
}

void C_Joystick::NewAxis(int axis)
{
    if (int32_t result = plat::SetJoystickAxisRange(axis, kAxisMin, kAxisMax); result != plat::kInputOk)
        throw Error("C_Joystick::NewAxis(): SetProperty failed", __FILE__, __LINE__, result);
}

void C_Joystick::Poll()
{
    if (!device) return;
    currentIndex = (currentIndex + 1) % 2;
    int32_t result = plat::ReadJoystick(states[currentIndex]);
    C_Console* console = C_Console::GetInstance();
    if (result != plat::kInputOk) {
        // Steps back to the last good state; the direction is left as it was too.
        currentIndex = (currentIndex + 1) % 2;
        if (console) *console << "lost joystick: " << plat::ResultName(result) << C_Console::endl;
        return;
    }
    const plat::JoystickState& state = states[currentIndex];
    direction = DirectionFromAxes(state.axes[0], state.axes[1]);
    if (console && ConsoleShowsJoystick(*console))
        *console << "x: " << state.axes[0] << " y: " << state.axes[1] << " state: " << direction
                 << C_Console::endl;
}

int C_Joystick::DirectionFromAxes(int32_t x, int32_t y)
{
    // The x part (0, 3 or 6) and the y part (0, 1 or 2) add up to a distinct code for each pair: x
    // -400 and y 300 give 6 + 2 = 8. Exactly 250 either way still counts as centred.
    int code = x < -kDeadZone ? 6 : x > kDeadZone ? 3 : 0;
    code += y < -kDeadZone ? 1 : y > kDeadZone ? 2 : 0;
    return code;
}

void C_Joystick::SetAcquired()
{
    // The active flag may change with no joystick object made or none attached.
    if (!g_Joystick || !g_Joystick->device) return;
    if (g_ActiveFlag)
        plat::AcquireDevice(plat::InputDevice::Joystick);
    else
        plat::UnacquireDevice(plat::InputDevice::Joystick);
}
