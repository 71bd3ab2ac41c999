#pragma once
// Sound output and static sound voices.
//
// All sound of the program goes through one mixer of our own. Static voices hold PCM in the one fixed
// format of the game's sound effects: 22050 samples per second, 16-bit signed little-endian, 2
// channels, interleaved. Volumes are in hundredths of a decibel, from kVolumeSilent (-10000, silence)
// to kVolumeFull (0, the samples as they are).
//
// Everything here is called from the game's one thread; the mixer's own locking stays inside the
// platform layer.
//
// Headless: the output is the SDL dummy driver (it consumes sound in real time and plays nothing).
// Tests choose AudioOutput::Manual instead: no device and no thread, and MixAudio() mixes on demand,
// so what the voices produce can be checked sample by sample.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

inline constexpr int kVoiceRate = 22050;
inline constexpr int kVoiceChannels = 2;
inline constexpr int kVoiceBytesPerFrame = 4;
inline constexpr int kVolumeSilent = -10000;
inline constexpr int kVolumeFull = 0;

// The mixer's output rate (stereo, 16 bit). Voices are converted to it when they are created.
inline constexpr int kMixRate = 44100;

// Linear gain of a volume in hundredths of a decibel: 10^(v / 2000); kVolumeSilent and below give 0.
double VolumeToGain(int centibels);

enum class AudioOutput
{
    Device, // the SDL audio device (dummy driver when headless)
    Manual, // no device, no thread: MixAudio() mixes on demand (tests)
    None    // behaves as a machine without sound hardware: AudioOpen() fails
};

// Chooses the output. Takes effect at the next AudioOpen(); closes an open output first.
void SetAudioOutput(AudioOutput output);

// Opens the output; idempotent. false means there is no sound hardware (the callers switch their
// sound off). Voices and streams can only be created while the output is open.
bool AudioOpen();

// Closes the output. Voices and streams still alive stay valid but are no longer heard.
void AudioClose();

bool AudioIsOpen();

// Manual output only: mixes `frames` stereo frames at kMixRate into `out` (2 * frames samples).
// With another output it fills `out` with silence.
void MixAudio(int16_t* out, int frames);

// One static sound: a copy of its PCM, one play cursor.
class SoundVoice
{
public:
    // Copies `bytes` of PCM in the fixed format (a trailing partial frame is dropped). Returns null
    // when the output is not open. An empty buffer is allowed: it plays and ends at once.
    static std::unique_ptr<SoundVoice> Create(const void* pcm, size_t bytes);
    ~SoundVoice();
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    // Plays once from the first sample; a voice that is still playing restarts from its start.
    void PlayFromStart();
    void Stop();
    bool IsPlaying() const;

    // Hundredths of a decibel, clamped to kVolumeSilent .. kVolumeFull.
    void SetVolume(int centibels);
    int Volume() const;

    struct Impl;

private:
    explicit SoundVoice(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;
};

} // namespace plat
