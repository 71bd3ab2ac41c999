#pragma once
// Ctrl and Shift as the screens that hurry ask for them: either key of the pair, held or pressed in
// this frame. The controller's right trigger holds the right Ctrl key, so it hurries too.
#include "Ui/UiBackend.h"
#include "engine/InputState.h"
#include "engine/ScanCodes.h"

inline bool IsKeyDown(int scanCode)
{
    const int state = C_UiBackend::Get().GetKeyState(scanCode);
    return state == kInputHeld || state == kInputPressed;
}

inline bool IsCtrlDown()
{
    return IsKeyDown(kKeyLeftControl) || IsKeyDown(kKeyRightControl);
}

inline bool IsShiftDown()
{
    return IsKeyDown(kKeyLeftShift) || IsKeyDown(kKeyRightShift);
}
