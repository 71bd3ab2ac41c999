#pragma once
// The game controllers' side of the input system (Input.cpp opens and closes it and hands it the
// events the message pump takes).
#include <SDL.h>

namespace plat::sdl {

// Takes the controllers already plugged in; at OpenInput, after the game-controller layer started.
void OpenPads();
// Closes every controller and empties the slots; at CloseInput.
void ClosePads();
// Follows plugging, unplugging, buttons and axes.
void OnPadEvent(const SDL_Event& event);

} // namespace plat::sdl
