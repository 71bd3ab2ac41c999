#pragma once
// What the desktop knows the game's window by: the class (X11) or app id (Wayland) of the installed
// menu entry, so that a taskbar groups the window with its entry, and the game's icon.
#include <SDL.h>

namespace plat::sdl {

// Before the video subsystem starts: the windows it makes carry the menu entry's id.
void NameTheWindows();

// The installed icon (or the build tree's) on the window; none when it cannot be read.
void GiveTheWindowItsIcon(SDL_Window* window);

} // namespace plat::sdl
