#pragma once
// The translation between the window system's key positions and the scan codes the game reads.
#include <SDL.h>

namespace plat::sdl {

// The scan code of a key position, 0 for a key the game's keyboard has no code for.
int ScanCodeFromSdl(SDL_Scancode code);
// A key position that gives `dik`, SDL_SCANCODE_UNKNOWN when none does.
SDL_Scancode SdlFromScanCode(int dik);

} // namespace plat::sdl
