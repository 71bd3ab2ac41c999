/*
 * Remembers the wanted cursor state in every run, but passes it to SDL only when video is up.
 */
#include "platform/Cursor.h"
#include "platform/Headless.h"

#include <SDL.h>

namespace plat {

namespace {
bool g_shown = true;
} // namespace

void ShowSystemCursor(bool show)
{
    g_shown = show;
    if (!IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool IsSystemCursorShown()
{
    return g_shown;
}

} // namespace plat
