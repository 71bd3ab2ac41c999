#pragma once
// The first attached joystick, found and set up by the controller (axes reported in -1000 to 1000).
// Polled only while the controller's joystick polling is on. With none attached it does nothing.
#include "platform/Input.h"

#include <cstdint>

class C_Joystick
{
public:
    // Needs the controller's input system (plat::OpenInput); throws Error otherwise.
    C_Joystick();
    ~C_Joystick();
    C_Joystick(const C_Joystick&) = delete;
    C_Joystick& operator=(const C_Joystick&) = delete;

    static C_Joystick* GetInstance();

    // Sets up the joystick just opened (plat::OpenJoystick): its capabilities, every axis's range,
    // acquisition; writes "Joystick enabled". A second one is refused.
    void NewJoystick();
    // Reports axis `axis` in -1000 to 1000.
    void NewAxis(int axis);

    // Reads the joystick (nothing without one); a failed read keeps the last state current and
    // writes "lost joystick: " and the result's name to the console.
    void Poll();

    // From the x and y axes of the last good poll: 0 centre, 1 up, 2 down, 3 right, 4 right and up,
    // 5 right and down, 6 left, 7 left and up, 8 left and down.
    int GetDirection() const { return direction; }
    const plat::JoystickState& GetState() const { return states[currentIndex]; }
    bool HasDevice() const { return device; }

    // Acquires the joystick when the application is active, releases it otherwise.
    static void SetAcquired();

    static int DirectionFromAxes(int32_t x, int32_t y);

private:
    bool device = false;
    plat::JoystickCaps capabilities;
    int32_t currentIndex = 0;
    plat::JoystickState states[2];
    int32_t direction = 0;
};
