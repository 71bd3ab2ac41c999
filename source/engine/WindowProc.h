#pragma once
// What the main window's messages do, one message at a time, between frames.
#include "platform/Window.h"

#include <functional>

// Routes one message: close asks the loop to end; activation sets the active flag; typed text goes
// to the typed-text buffer of C_Game, control characters to the controller.
void WndProc(const plat::Message& message);

// The controller receives the characters handed on and the activation changes; it sets these while
// it exists (an empty function: nobody receives them).
void SetCharReceiver(std::function<void(unsigned char c)> receiver);
void SetActivationReceiver(std::function<void(bool active)> receiver);
// The game asks before a close ends a play-through: the receiver returns true when it took the
// close (it asks the player), false to let it end the loop at once. Empty: every close ends it.
void SetCloseReceiver(std::function<bool()> receiver);
