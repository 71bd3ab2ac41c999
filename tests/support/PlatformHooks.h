#pragma once
// The platform layer's seams for tests: what the game itself never calls. They are defined in
// source/platform/ beside what they replace; their types are in platform/detail/Seams.h.
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Render.h"
#include "platform/detail/Seams.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Replaces the ending of plat::Exit (the hook typically throws an exception of the test's own).
void SetExitHook(std::function<void(int code)> hook);

// Answers boxes instead of showing them (an empty function restores the normal behaviour).
void SetMessageBoxHandler(BoxHandler handler);

// Drops every waiting message.
void ClearMessages();

// Makes TestDeviceState report `state` until ResetDevice or the next call.
void SetDeviceState(DeviceState state);

// Install a recorder (not owned; null removes it). It must outlive its installation.
void SetDrawRecorder(DrawRecorder* recorder);
void SetTextRecorder(TextRecorder* recorder);

// The next `count` reads of `device` fail with `result` (the device itself stays as it is).
void FailNextReads(InputDevice device, int32_t result, int count = 1);
// Attaches a virtual joystick (seen by JoystickCount and OpenJoystick also headless); returns its
// index, or -1. Detached again by CloseInput.
int AttachVirtualJoystick(int axes, int buttons, int povs);
// Sets a virtual joystick's axis (-32768 .. 32767), button or point of view (hundredths of a
// degree, multiples of 4500, or kPovCentred); seen at the next ReadJoystick.
void SetVirtualJoystickAxis(int index, int axis, int value);
void SetVirtualJoystickButton(int index, int button, bool down);
void SetVirtualJoystickPov(int index, int pov, uint32_t hundredthsOfDegree);
// Unplugs a virtual joystick: reads of it fail with kInputLost from then on.
void DetachVirtualJoystick(int index);

} // namespace plat
