#include "platform/sdl/Mixer.h"
#include "platform/Audio.h"
#include "platform/Headless.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace plat {

namespace {

std::recursive_mutex g_lock;
AudioOutput g_output = AudioOutput::Device;
bool g_open = false;
bool g_sdlAudioInit = false;
SDL_AudioDeviceID g_device = 0;
std::vector<std::shared_ptr<mixer::Source>> g_sources;
std::vector<int32_t> g_acc;

void MixLocked(int16_t* out, int frames)
{
    g_acc.assign(static_cast<size_t>(frames) * 2, 0);
    // A copy, so that a source may end itself while mixing without disturbing the walk.
    auto sources = g_sources;
    for (auto& s : sources) s->Mix(g_acc.data(), frames);
    for (size_t i = 0; i < g_acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(g_acc[i], -32768, 32767));
}

void SDLCALL Callback(void*, Uint8* stream, int len)
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    MixLocked(reinterpret_cast<int16_t*>(stream), len / 4);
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
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    MixLocked(out, frames);
}

namespace mixer {

std::unique_lock<std::recursive_mutex> Lock()
{
    return std::unique_lock<std::recursive_mutex>(g_lock);
}

void Add(const std::shared_ptr<Source>& source)
{
    auto guard = Lock();
    if (std::find(g_sources.begin(), g_sources.end(), source) == g_sources.end()) g_sources.push_back(source);
}

void Remove(const Source* source)
{
    auto guard = Lock();
    g_sources.erase(std::remove_if(g_sources.begin(), g_sources.end(),
                                   [source](const auto& s) { return s.get() == source; }),
                    g_sources.end());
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
