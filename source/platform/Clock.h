#pragma once
// The one clock of the program: the performance counter, the millisecond tick count and the calendar
// time all come from it. On a display it is the real clock; headless it is a virtual clock that only
// moves when AdvanceVirtualClock or SleepUntil moves it, so runs are repeatable.
#include <cstdint>

namespace plat {

// Counter counts since an arbitrary start; never goes backwards.
int64_t PerformanceCounter();
// Counter counts per second (constant for the run).
int64_t PerformanceFrequency();
// Milliseconds since an arbitrary start; wraps after about 49 days like a 32-bit tick count.
uint32_t TickCount();
// Seconds since 1970-01-01 UTC. Headless: a fixed start plus the virtual clock's seconds.
int64_t CalendarTime();

// Waits until the counter reaches `counter`. Real clock: sleeps. Virtual clock: jumps there at once.
void SleepUntil(int64_t counter);

// Virtual clock only: moves it forward by `seconds` (negative values are ignored). No effect on the
// real clock.
void AdvanceVirtualClock(double seconds);

} // namespace plat
