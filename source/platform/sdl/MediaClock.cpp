#include "platform/sdl/MediaClock.h"

#include <SDL.h>

namespace plat::media_clock {

double Now()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WaitUntil(double seconds)
{
    for (;;) {
        double left = seconds - Now();
        if (left <= 0) return;
        // Sleep most of the way, then spin for the last millisecond.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
}

} // namespace plat::media_clock
