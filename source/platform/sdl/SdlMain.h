#pragma once
// Shared by the SDL implementations of plat only (never included outside source/platform/).
#include <SDL.h>

#include <functional>

namespace plat::sdl {

// Starts SDL's video and event subsystems once (with the headless drivers when headless).
bool EnsureVideo();

// The main window, or null when none is open.
SDL_Window* MainWindow();

// Every SDL event taken by the message pump is shown to these listeners first (input devices read
// motion, wheel and keys from them). Listeners run on the loop's thread, inside PeekMessage.
using EventListener = std::function<void(const SDL_Event&)>;
void AddEventListener(EventListener listener);

} // namespace plat::sdl
