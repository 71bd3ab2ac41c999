#include "platform/sdl/Mixer.h"
#include "platform/Audio.h"
#include "platform/Headless.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace plat {

namespace {

// Mixed in pieces of at most this many frames, into one accumulator made once.
constexpr int kChunkFrames = 1024;
// How often the feeding thread refills the sources while the device plays.
constexpr auto kRefillPeriod = std::chrono::milliseconds(5);

std::recursive_mutex g_lock;
AudioOutput g_output = AudioOutput::Device;
bool g_open = false;
bool g_sdlAudioInit = false;
SDL_AudioDeviceID g_device = 0;
// The feeding side's lock: RefillAll holds it while it goes over the sources, so that it needs no
// copy of their list. Taken before g_lock, never after it.
std::mutex g_feedLock;
// Changed only with both locks held, so that either side reads it under its own; the room is made
// once, so adding a source does not allocate.
std::vector<std::shared_ptr<mixer::Source>> g_sources = [] {
    std::vector<std::shared_ptr<mixer::Source>> v;
    v.reserve(64);
    return v;
}();
int32_t g_acc[kChunkFrames * 2];

// The feeding thread of the device output.
std::thread g_feeder;
std::mutex g_feederLock;
std::condition_variable g_feederWake;
bool g_feederStop = false;

void SDLCALL Callback(void*, Uint8* stream, int len)
{
    mixer::MixInto(reinterpret_cast<int16_t*>(stream), len / 4);
}

void FeederLoop()
{
    std::unique_lock<std::mutex> guard(g_feederLock);
    while (!g_feederStop) {
        guard.unlock();
        mixer::RefillAll();
        guard.lock();
        g_feederWake.wait_for(guard, kRefillPeriod, [] { return g_feederStop; });
    }
}

void StartFeeder()
{
    g_feederStop = false;
    g_feeder = std::thread(FeederLoop);
}

void StopFeeder()
{
    if (!g_feeder.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(g_feederLock);
        g_feederStop = true;
    }
    g_feederWake.notify_all();
    g_feeder.join();
}

bool OpenDevice()
{
    if (!g_sdlAudioInit) {
        if (IsHeadless()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        g_sdlAudioInit = true;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioSpec have{};
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) return false;
    // A process that ends without closing the output (a fatal report) stops the device and joins
    // the feeding thread before the sources it reads are destroyed.
    static const bool closesAtExit = std::atexit([] { AudioClose(); }) == 0;
    (void)closesAtExit;
    StartFeeder();
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

} // namespace

double VolumeToGain(int centibels)
{
    if (centibels <= kVolumeSilent) return 0.0;
    if (centibels >= kVolumeFull) return 1.0;
    return std::pow(10.0, centibels / 2000.0);
}

void SetAudioOutput(AudioOutput output)
{
    AudioClose();
    g_output = output;
}

bool AudioOpen()
{
    if (g_open) return true;
    switch (g_output) {
    case AudioOutput::None:
        return false;
    case AudioOutput::Manual:
        g_open = true;
        return true;
    case AudioOutput::Device:
        g_open = OpenDevice();
        return g_open;
    }
    return false;
}

void AudioClose()
{
    if (!g_open) return;
    if (g_device != 0) {
        SDL_CloseAudioDevice(g_device); // waits for the callback to finish
        g_device = 0;
    }
    StopFeeder();
    if (g_sdlAudioInit) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_sdlAudioInit = false;
    }
    g_open = false;
}

bool AudioIsOpen()
{
    return g_open;
}

void MixAudio(int16_t* out, int frames)
{
    if (frames <= 0) return;
    if (!g_open || g_output != AudioOutput::Manual) {
        std::memset(out, 0, static_cast<size_t>(frames) * 4);
        return;
    }
    // As the device plays: the feeding side prepares, then the mixing side mixes, piece by piece.
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        mixer::RefillAll();
        mixer::MixInto(out + 2 * done, n);
    }
}

namespace mixer {

size_t SampleRing::Write(const int16_t* samples, size_t n)
{
    const size_t w = written.load(std::memory_order_relaxed);
    const size_t r = read.load(std::memory_order_acquire);
    n = std::min(n, buffer.size() - (w - r));
    for (size_t i = 0; i < n; ++i) buffer[(w + i) % buffer.size()] = samples[i];
    written.store(w + n, std::memory_order_release);
    return n;
}

size_t SampleRing::AddTo(int32_t* acc, size_t n, int32_t gain)
{
    const size_t r = read.load(std::memory_order_relaxed);
    const size_t w = written.load(std::memory_order_acquire);
    n = std::min(n, w - r);
    for (size_t i = 0; i < n; ++i)
        acc[i] += static_cast<int32_t>((int64_t{buffer[(r + i) % buffer.size()]} * gain) >> 16);
    read.store(r + n, std::memory_order_release);
    return n;
}

void SampleRing::Discard(size_t n)
{
    read.store(read.load() + std::min(n, Size()));
}

void SampleRing::Clear()
{
    read.store(written.load());
}

std::unique_lock<std::recursive_mutex> Lock()
{
    return std::unique_lock<std::recursive_mutex>(g_lock);
}

void Add(const std::shared_ptr<Source>& source)
{
    std::lock_guard<std::mutex> feeding(g_feedLock);
    auto guard = Lock();
    if (std::find(g_sources.begin(), g_sources.end(), source) == g_sources.end()) g_sources.push_back(source);
}

void Remove(const Source* source)
{
    std::shared_ptr<Source> removed;
    {
        std::lock_guard<std::mutex> feeding(g_feedLock);
        auto guard = Lock();
        auto it = std::find_if(g_sources.begin(), g_sources.end(),
                               [source](const auto& s) { return s.get() == source; });
        if (it == g_sources.end()) return;
        removed = std::move(*it);
        g_sources.erase(it);
    }
}

void MixInto(int16_t* out, int frames)
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        std::fill(g_acc, g_acc + 2 * n, 0);
        for (const auto& s : g_sources) s->Mix(g_acc, n);
        for (int i = 0; i < 2 * n; ++i)
            out[2 * done + i] = static_cast<int16_t>(std::clamp<int32_t>(g_acc[i], -32768, 32767));
    }
}

void RefillAll()
{
    // Without the mixing side's lock, which the device's callback waits on: the feeding lock keeps
    // the list, and every source in it alive, until the round is over.
    std::lock_guard<std::mutex> feeding(g_feedLock);
    for (const auto& s : g_sources) s->Refill();
}

int32_t GainFixed(int centibels)
{
    return static_cast<int32_t>(std::lround(VolumeToGain(centibels) * 65536.0));
}

void Volume::Set(int value)
{
    value = std::clamp(value, kVolumeSilent, kVolumeFull);
    auto guard = Lock();
    centibels = value;
    gain = GainFixed(value);
}

int Volume::Get() const
{
    auto guard = Lock();
    return centibels;
}

} // namespace mixer

// ---- static voices ----

struct SoundVoice::Impl : mixer::Source
{
    std::vector<int16_t> samples; // at kMixRate, stereo
    size_t position = 0;          // in frames
    bool playing = false;
    mixer::Volume volume;

    void Mix(int32_t* acc, int frames) override
    {
        if (!playing) return;
        size_t total = samples.size() / 2;
        for (int i = 0; i < frames && position < total; ++i, ++position) {
            acc[2 * i] += volume.Apply(samples[2 * position]);
            acc[2 * i + 1] += volume.Apply(samples[2 * position + 1]);
        }
        if (position >= total) playing = false;
    }
};

SoundVoice::SoundVoice(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<SoundVoice> SoundVoice::Create(const void* pcm, size_t bytes)
{
    if (!g_open) return nullptr;
    auto impl = std::make_shared<Impl>();
    size_t frames = bytes / kVoiceBytesPerFrame;
    std::vector<int16_t> in(frames * 2);
    if (frames > 0) std::memcpy(in.data(), pcm, frames * kVoiceBytesPerFrame);
    // kVoiceRate to kMixRate: exactly twice, by linear interpolation.
    impl->samples.resize(frames * 4);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            int a = in[2 * f + c];
            int b = f + 1 < frames ? in[2 * (f + 1) + c] : a;
            impl->samples[4 * f + c] = static_cast<int16_t>(a);
            impl->samples[4 * f + 2 + c] = static_cast<int16_t>((a + b) / 2);
        }
    }
    mixer::Add(impl);
    return std::unique_ptr<SoundVoice>(new SoundVoice(std::move(impl)));
}

SoundVoice::~SoundVoice()
{
    mixer::Remove(impl_.get());
}

void SoundVoice::PlayFromStart()
{
    auto guard = mixer::Lock();
    impl_->position = 0;
    impl_->playing = true;
}

void SoundVoice::Stop()
{
    auto guard = mixer::Lock();
    impl_->playing = false;
}

bool SoundVoice::IsPlaying() const
{
    auto guard = mixer::Lock();
    return impl_->playing;
}

void SoundVoice::SetVolume(int centibels)
{
    impl_->volume.Set(centibels);
}

int SoundVoice::Volume() const
{
    return impl_->volume.Get();
}

} // namespace plat
