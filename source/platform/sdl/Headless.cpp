#include "platform/Headless.h"

#include <SDL.h>

#include <cstdlib>

namespace plat {

namespace {
bool g_headless = false;
} // namespace

void SetHeadless(bool headless)
{
    g_headless = headless;
    if (!headless) return;
    // Set before SDL starts: both the environment (read by every SDL version) and the hints.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint("SDL_VIDEODRIVER", "dummy");
    SDL_SetHint("SDL_AUDIODRIVER", "dummy");
}

bool IsHeadless()
{
    return g_headless;
}

} // namespace plat
