#pragma once
// The system keyboard, read once a frame by the controller. Two key states (this poll and the one
// before) give each key its input state code.
#include "engine/InputState.h"

#include "platform/Input.h"

#include <cstdint>

class C_Keyboard
{
public:
    // Needs the controller's input system (plat::OpenInput); throws Error otherwise.
    C_Keyboard();
    ~C_Keyboard();
    C_Keyboard(const C_Keyboard&) = delete;
    C_Keyboard& operator=(const C_Keyboard&) = delete;

    static C_Keyboard* GetInstance();

    // Reads the keyboard (nothing while the application is inactive). A failed read keeps the
    // last state current and writes "lost keyboard: " and the result's name to the console.
    // True when a new state was read.
    bool Poll();

    // Holds the keys down (non-zero bytes) in the state just read as well, as if they were pressed
    // on the keyboard: the game controllers' keys.
    void HoldAlso(const uint8_t (&keys)[plat::kKeyCount]);
    // Whether scan code `scanCode` is down in the state just read.
    bool IsDown(int scanCode) const;

    // The input state code of scan code `scanCode` (0 to 255).
    int GetKeyState(int scanCode) const;

    // Acquires the keyboard when the application is active, releases it otherwise.
    static void SetAcquired();

private:
    bool device = false;
    int32_t currentIndex = 0;
    uint8_t states[2][plat::kKeyCount] = {};
};
