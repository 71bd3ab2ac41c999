#pragma once
// The clock the media layer paces itself on: the platform clock, in seconds.
namespace plat::media_clock {
double Now();
// Returns once Now() has reached `seconds`; on the virtual clock it moves the clock on instead.
void WaitUntil(double seconds);
} // namespace plat::media_clock
