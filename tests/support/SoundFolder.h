#pragma once
// A scratch working folder with "sounds/Sound/" and "sounds/Music/" for the audio tests; the process
// works inside it while the object lives, since the game opens its sounds by relative paths.
#include "TempDir.h"
#include "media/WaveWriter.h"
#include "platform/MediaWriter.h"

#include <filesystem>
#include <string>

class SoundFolder
{
public:
    SoundFolder() : previous_(std::filesystem::current_path())
    {
        std::filesystem::create_directories(dir_ / "sounds/Sound");
        std::filesystem::create_directories(dir_ / "sounds/Music");
        std::filesystem::current_path(dir_.Path());
    }
    ~SoundFolder() { std::filesystem::current_path(previous_); }

    // A WAVE file "sounds/Sound/<name>".
    void Wave(const std::string& name, const qvtools::WaveDef& layout) const
    {
        qvtools::WriteBytes(dir_ / ("sounds/Sound/" + name), qvtools::MakeWave(layout));
    }
    // The game's own format: 0.05 s of a tone.
    void Wave(const std::string& name) const
    {
        qvtools::WaveDef layout;
        layout.data = qvtools::SinePcm(1100, 440, 8000);
        Wave(name, layout);
    }
    // An MP3 "sounds/Music/<name>" of `seconds` of a tone.
    bool Mp3(const std::string& name, double seconds = 0.2) const
    {
        auto pcm = qvtools::SineSamples(static_cast<int>(44100 * seconds), 44100, 2, 330, 10000);
        return plat::WriteMp3(dir_ / ("sounds/Music/" + name), pcm, 44100, 2, 128, nullptr);
    }
    std::string operator/(const std::string& rel) const { return dir_ / rel; }

private:
    TempDir dir_;
    std::filesystem::path previous_;
};
