/*
 * Gives the time from SDL and the system, or, in a headless run, from one virtual clock that all
 * the readings share. The virtual clock stands still until SleepUntil or AdvanceVirtualClock moves
 * it, so waiting there takes no real time.
 */
#include "platform/Clock.h"
#include "platform/Headless.h"

#include <SDL.h>

#include <cmath>
#include <ctime>

namespace plat {

namespace {
// The virtual clock counts microseconds from its start; its calendar starts at a fixed date so that
// headless runs are repeatable (2006-01-01 00:00 UTC).
constexpr int64_t kVirtualFrequency = 1000000;
constexpr int64_t kVirtualCalendarStart = 1136073600;
double g_virtualSeconds = 0.0;

int64_t VirtualCounter()
{
    return std::llround(g_virtualSeconds * kVirtualFrequency);
}
} // namespace

int64_t PerformanceCounter()
{
    if (IsHeadless()) return VirtualCounter();
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t PerformanceFrequency()
{
    if (IsHeadless()) return kVirtualFrequency;
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

uint32_t TickCount()
{
    // Milliseconds cut to 32 bits, which wrap to zero after about 49.7 days.
    if (IsHeadless()) return static_cast<uint32_t>(VirtualCounter() / 1000);
    return static_cast<uint32_t>(SDL_GetTicks64());
}

int64_t CalendarTime()
{
    if (IsHeadless()) return kVirtualCalendarStart + VirtualCounter() / kVirtualFrequency;
    return static_cast<int64_t>(std::time(nullptr));
}

void SleepUntil(int64_t counter)
{
    if (IsHeadless()) {
        // Jumps straight to the target; one already past leaves the clock alone, so it never runs
        // backwards.
        if (counter > VirtualCounter()) g_virtualSeconds = static_cast<double>(counter) / kVirtualFrequency;
        return;
    }
    const int64_t now = PerformanceCounter();
    if (counter <= now) return;
    // Rounded down: 2.7 ms left sleeps for 2, and less than one returns at once.
    const int64_t ms = (counter - now) * 1000 / PerformanceFrequency();
    if (ms > 0) SDL_Delay(static_cast<uint32_t>(ms));
}

void AdvanceVirtualClock(double seconds)
{
    if (seconds > 0) g_virtualSeconds += seconds;
}

} // namespace plat
