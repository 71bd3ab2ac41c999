#include "engine/Timer.h"

#include "platform/Clock.h"

C_Timer::C_Timer() : now(plat::PerformanceCounter()), last(now), frequency(plat::PerformanceFrequency()) {}

void C_Timer::Update()
{
    ++frameCount;
    frameSecondsValid = 0;
    now = plat::PerformanceCounter();
    delta = now - last;
    last = now;
    // The step the game time takes, as the interval test counts it even while paused.
    gameDelta = delta * speed;
    if (held) {
        ticksAhead -= delta;
    } else if (g_PauseFlag == 0) {
        gameTicks += gameDelta;
        ticksAhead += gameDelta - delta;
    }
}

double C_Timer::GetGameSeconds() const
{
    return static_cast<double>(gameTicks) / static_cast<double>(frequency);
}

double C_Timer::GetFrameSeconds()
{
    if (!frameSecondsValid) {
        frameSeconds = static_cast<double>(delta) / static_cast<double>(frequency);
        frameSecondsValid = 1;
    }
    return frameSeconds;
}

bool C_Timer::CrossedInterval(double interval, double offset) const
{
    // Whole counter counts, so that the test is exact and the same on every machine.
    const int64_t i = static_cast<int64_t>(interval * static_cast<double>(frequency));
    const int64_t o = static_cast<int64_t>(offset * static_cast<double>(frequency));
    if (i == 0) return false;
    const int64_t t = gameTicks - o;
    return t / i > (t - gameDelta) / i;
}
