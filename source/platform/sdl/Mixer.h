#pragma once
// The mixer behind Audio.h, Music.h and Video.h: a list of sources, each adding its frames into a
// 32-bit accumulator at kMixRate, stereo.
//
// Two sides meet here. The mixing side (the SDL device's callback, or MixAudio with the Manual
// output) holds the lock while it mixes and must never allocate or wait: every source's Mix only
// reads what is ready. The feeding side prepares that ahead (a music's decoding) in Refill, without
// the lock but under a feeding lock of its own: the mixer's own feeding thread calls it while the
// device plays, MixAudio's caller does with the Manual output. Adding or removing a source takes
// both locks (so it may wait for a feeding round); whatever else takes the lock (a volume, a
// video's sound) holds it only for a few copies, so the callback never waits long.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat::mixer {

class Source
{
public:
    virtual ~Source() = default;
    // Adds `frames` stereo frames into `acc` (2 * frames values). Called on the mixing side with the
    // lock held: it must not allocate, wait, or add or remove sources.
    virtual void Mix(int32_t* acc, int frames) = 0;
    // Prepares what the next Mix calls read. Called on the feeding side, without the lock; it must
    // not add or remove sources either.
    virtual void Refill() {}
};

// Samples between one writer and the mixing side: a fixed buffer, allocated once. Write and Free
// are the writer's; AddTo and Size the mixing side's. Discard and Clear need both sides held off
// (the writer by its owner, the mixing side by the lock).
class SampleRing
{
public:
    explicit SampleRing(size_t capacity) : buffer(capacity) {}
    size_t Capacity() const { return buffer.size(); }
    size_t Size() const
    {
        return written.load(std::memory_order_acquire) - read.load(std::memory_order_acquire);
    }
    size_t Free() const { return Capacity() - Size(); }
    // Appends up to n samples; returns how many fitted.
    size_t Write(const int16_t* samples, size_t n);
    // Adds up to n samples, scaled by `gain` (16.16 fixed point), into acc and takes them out;
    // returns how many there were.
    size_t AddTo(int32_t* acc, size_t n, int32_t gain);
    // Drops the n oldest samples (at most all).
    void Discard(size_t n);
    void Clear();

private:
    std::vector<int16_t> buffer;
    std::atomic<size_t> read{0};    // samples taken out so far
    std::atomic<size_t> written{0}; // samples put in so far
};

// Held by every change of a source that the mixing side reads.
std::unique_lock<std::recursive_mutex> Lock();

// Adds a source to the mix (idempotent) / removes it. Both take the feeding lock and the lock
// themselves (never call them holding the lock); a removed source is released after both are
// given back.
void Add(const std::shared_ptr<Source>& source);
void Remove(const Source* source);

// The mixing side: mixes `frames` stereo frames of every source into `out` under the lock. This is
// what the device's callback runs; it allocates nothing.
void MixInto(int16_t* out, int frames);

// The feeding side: refills every source on the calling thread.
void RefillAll();

// Gain in 16.16 fixed point from hundredths of a decibel.
int32_t GainFixed(int centibels);

// The volume of one source: set and read under the lock, applied while mixing.
class Volume
{
public:
    // Clamps to silent .. full and takes the lock.
    void Set(int centibels);
    int Get() const;
    int32_t Gain() const { return gain; }
    int32_t Apply(int16_t sample) const { return static_cast<int32_t>((int64_t{sample} * gain) >> 16); }

private:
    int centibels = 0;
    int32_t gain = 65536;
};

} // namespace plat::mixer
