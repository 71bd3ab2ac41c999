/*
 * Reads the keyboard into two alternating states, whose comparison gives each key's input state
 * code. Poll comes first in a frame, then HoldAlso may add keys to the state just read, and the
 * queries see both. The instance registers itself, so that the static SetAcquired can follow the
 * active flag.
 */
#include "engine/Keyboard.h"

#include "engine/AppGlobals.h"
#include "engine/Console.h"
#include "engine/Error.h"

#include "platform/ResultName.h"

namespace {
C_Keyboard* g_Keyboard = nullptr;
} // namespace

C_Keyboard::C_Keyboard()
{
    if (g_Keyboard) throw Error("C_Keyboard created twice");
    g_Keyboard = this;
    try {
        if (!plat::IsInputOpen())
            throw Error("C_Keyboard(): p_DI == NULL. Was not initialized, or something like that.", __FILE__,
                        __LINE__, 0);
        if (int32_t result = plat::OpenDevice(plat::InputDevice::Keyboard); result != plat::kInputOk)
            throw Error("C_Keyboard(): CreateDevice() failed", __FILE__, __LINE__, result);
    } catch (...) {
        // The destructor will not run after this throw, so the slot is freed here for a later
        // attempt.
        g_Keyboard = nullptr;
        throw;
    }
    device = true;
    // A failure to acquire shows as failed reads until the window is active again.
    plat::AcquireDevice(plat::InputDevice::Keyboard);
}

C_Keyboard::~C_Keyboard()
{
    if (device) plat::CloseDevice(plat::InputDevice::Keyboard);
    if (g_Keyboard == this) g_Keyboard = nullptr;
}

C_Keyboard* C_Keyboard::GetInstance()
{
    return g_Keyboard;
}

bool C_Keyboard::Poll()
{
    if (!g_ActiveFlag) return false;
    if (!device) throw Error("Poll(): p_DIKeyboard == NULL.", __FILE__, __LINE__, 0);
    // The older state is overwritten and the current one becomes the previous.
    currentIndex = (currentIndex + 1) % 2;
    int32_t result = plat::ReadKeyboard(states[currentIndex]);
    if (result != plat::kInputOk) {
        currentIndex = (currentIndex + 1) % 2;
        if (C_Console* console = C_Console::GetInstance())
            *console << "lost keyboard: " << plat::ResultName(result) << C_Console::endl;
        return false;
    }
    return true;
}

void C_Keyboard::HoldAlso(const uint8_t (&keys)[plat::kKeyCount])
{
    // Only adds keys: a zero byte leaves a key held on the keyboard down. The additions stay in
    // this state when it becomes the previous one, so a key added after two successive polls reads
    // as pressed, then held.
    for (int k = 0; k < plat::kKeyCount; ++k)
        if (keys[k]) states[currentIndex][k] = plat::kDown;
}

bool C_Keyboard::IsDown(int scanCode) const
{
    return scanCode >= 0 && scanCode < plat::kKeyCount && states[currentIndex][scanCode] != 0;
}

int C_Keyboard::GetKeyState(int scanCode) const
{
    if (scanCode < 0 || scanCode >= plat::kKeyCount) return kInputUp;
    return InputStateCode(states[(currentIndex + 1) % 2][scanCode], states[currentIndex][scanCode]);
}

void C_Keyboard::SetAcquired()
{
    if (!g_Keyboard || !g_Keyboard->device) return;
    if (g_ActiveFlag)
        plat::AcquireDevice(plat::InputDevice::Keyboard);
    else
        plat::UnacquireDevice(plat::InputDevice::Keyboard);
}
