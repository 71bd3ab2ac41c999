#pragma once
// One sound effect: a PCM RIFF WAVE file below "./sounds/", read whole into a static sound buffer and
// played once from its start at a volume of 0 to 100. Only the audio manager creates these.
//
// Every buffer is played in the one fixed format (22050 Hz, 16 bit, stereo) whatever the file's own
// format record says; only its format tag is checked. Shared buffers are cached by name for the whole
// run and released by C_Wave::ReleaseAll at shut-down.
//
// No sound hardware: the first C_Wave writes one console line and switches sound effects off for the
// run. A file that cannot be read throws Error.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class SoundVoice;
}

// The PCM of a WAVE file, or the reason it cannot be used (the text after the name in the load
// error, such as ": not WAVE_FORMAT_PCM").
struct WaveData
{
    std::vector<uint8_t> pcm;
    std::string failure;
    bool ok() const { return failure.empty(); }
};

// Reads a WAVE file from an open stdio file (which it closes) the way C_Wave loads one.
WaveData ReadWaveFile(std::FILE* file);

class C_Wave
{
public:
    // `name` is the name below "./sounds/" ("Sound/8001.wav").
    C_Wave(const std::string& name, bool shared);
    ~C_Wave();
    C_Wave(const C_Wave&) = delete;
    C_Wave& operator=(const C_Wave&) = delete;

    // From the start, once, at (volume - 100) * 30 hundredths of a decibel.
    void Play(int volume);
    void Stop();

    // Releases every cached buffer and closes the sound output.
    static void ReleaseAll();

    static int VolumeToCentibels(int volume) { return (volume - 100) * 30; }
    static bool IsSoundOff();
    // The voice this object plays (null when inert); for tests and the audio manager's checks.
    plat::SoundVoice* GetVoice() const { return p_Buffer; }

private:
    void Load();

    std::string name;
    plat::SoundVoice* p_Buffer = nullptr;
    bool shared = false;
    std::unique_ptr<plat::SoundVoice> p_Owned; // the buffer of an unshared wave
};
