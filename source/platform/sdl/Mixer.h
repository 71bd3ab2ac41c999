#pragma once
// The mixer behind Audio.h, Music.h and Video.h: a list of sources, each adding its frames into a
// 32-bit accumulator at kMixRate, stereo. Sources are changed only under MixerLock, which the mixing
// side (the SDL callback or MixAudio) also holds.

#include <cstdint>
#include <memory>
#include <mutex>

namespace plat::mixer {

class Source
{
public:
    virtual ~Source() = default;
    // Adds `frames` stereo frames into `acc` (2 * frames values). Called with the lock held.
    virtual void Mix(int32_t* acc, int frames) = 0;
};

// Held by every change of a source that the mixing side reads.
std::unique_lock<std::recursive_mutex> Lock();

// Adds a source to the mix (idempotent) / removes it. Both take the lock themselves.
void Add(const std::shared_ptr<Source>& source);
void Remove(const Source* source);

// Gain in 16.16 fixed point from hundredths of a decibel.
int32_t GainFixed(int centibels);

// The volume of one source: set and read under the lock, applied while mixing.
class Volume
{
public:
    // Clamps to silent .. full and takes the lock.
    void Set(int centibels);
    int Get() const;
    int32_t Apply(int16_t sample) const { return static_cast<int32_t>((int64_t{sample} * gain) >> 16); }

private:
    int centibels = 0;
    int32_t gain = 65536;
};

} // namespace plat::mixer
