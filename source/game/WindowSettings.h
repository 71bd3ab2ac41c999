#pragma once
// The main window's choice (full screen or a window, its size, the scaling) as the settings file
// keeps it: taken from the file's records before the window is made, written back whenever the
// player changes it. The keys: "Fullscreen" (1 or 0), "WindowWidth", "WindowHeight", "Scaling"
// ("sharp" or "smooth") and "WholeSteps" (1 or 0).
#include "platform/Window.h"

#include <optional>

// The choice the settings file's records hold (the defaults for keys it lacks: full screen, sharp,
// any size), with `fullscreen` over its own when set (the command line's, for this run only).
// The window is made with it: what KeepWindowChoice writes next follows from it.
plat::WindowChoice WindowChoiceFromSettings(std::optional<bool> fullscreen);
// Sets the choice's records over the settings file's and writes it; false with *why on failure.
// The mode written stays the file's while the command line's holds, until the player switches it.
bool KeepWindowChoice(const plat::WindowChoice& choice, std::string* why = nullptr);

// The command line's choice for this run (RunGame sets it before the game is made).
void SetFullscreenForRun(std::optional<bool> fullscreen);
std::optional<bool> FullscreenForRun();
