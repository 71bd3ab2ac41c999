#pragma once
// The one clock of the game: the duration of each frame (real time) and the game time, which stands
// still while the game is paused. One instance, owned by the model, which
// installs it (Get is null while there is none).
#include "engine/Installable.h"

#include <cstdint>

// Process-wide pause flag (the console's "pause"): while set, the game time stands still and the
// current state is not updated.
inline uint8_t g_PauseFlag = 0;

class C_Timer : public C_Installable<C_Timer>
{
public:
    C_Timer();

    // Once per frame (and right after a long blocking step, so that its time counts at once).
    void Update();

    // Seconds of game time (pauses excluded): the clock of every timed behaviour.
    double GetGameSeconds() const;
    // Real seconds of the last frame (pauses included); computed once per update.
    double GetFrameSeconds();
    // True when the game time less `offset` reached a whole multiple of `interval` during the last
    // frame (at most once per frame, however long it was).
    bool CrossedInterval(double interval, double offset) const;

    // Held: the game time, and the scripts' clock (real time plus GetTicksAhead), stand still from
    // the next update on while the states go on being updated (a scene waits for its reader).
    void SetHeld(bool on) { held = on; }
    bool IsHeld() const { return held; }

    // How many times as fast as real time the game time runs from the next update on (1, the
    // normal pace, unless someone hurries the game; values below 1 count as 1).
    void SetSpeed(int factor) { speed = factor < 1 ? 1 : factor; }
    int GetSpeed() const { return speed; }
    // The counter counts the game time has gained on real time by running faster: the script
    // clock, which counts real time, adds them so that a hurried scene waits as much less.
    int64_t GetTicksAhead() const { return ticksAhead; }

    // The counter value read at the last update (the mini-games seed from its low 32 bits).
    int64_t GetLastCounter() const { return now; }
    uint32_t GetFrameCount() const { return frameCount; }

private:
    int64_t now;
    int64_t last;
    int64_t frequency;
    int64_t delta = 0;
    uint8_t frameSecondsValid = 0;
    double frameSeconds = 0.0;
    int64_t gameTicks = 0;
    int64_t gameDelta = 0; // the last update's step of the game time (counted while paused too)
    int64_t ticksAhead = 0;
    int speed = 1;
    bool held = false;
    uint32_t frameCount = 0;
};
