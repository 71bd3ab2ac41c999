// The sample world's videos, sound effects and music.
#include "media/VideoFrames.h"
#include "media/WaveWriter.h"
#include "platform/MediaWriter.h"
#include "sampleworld/SampleWorld.h"

#include <stdexcept>
#include <string>

namespace {

struct SampleVideo
{
    const char* name;
    uint32_t colour;
    int frames;
    bool withSound;
};

// The four start-up videos in the order they play, then the credits. 512 x 384 at 15 frames a
// second fills the screen exactly; each has its own colour, and every frame shows its number.
constexpr SampleVideo kVideos[] = {
    {"anm/telmlogo.bik", 0xFFB02020u, 12, false}, {"anm/mileslogo.bik", 0xFF20A040u, 12, false},
    {"anm/ovralogo.bik", 0xFF2040B0u, 12, false}, {"anm/opening.bik", 0xFFC08020u, 24, true},
    {"anm/namelist.bik", 0xFF8030A0u, 24, false},
};

// The menu sounds, each a short tone of its own pitch.
constexpr int kMenuSounds[] = {8001, 8002, 8003, 8004, 8005, 8007, 8011};

} // namespace

void WriteSampleWorldMedia(const std::string& dir)
{
    std::string error;
    for (const SampleVideo& v : kVideos)
        if (!qvtools::WriteNumberedVideo(dir + "/" + v.name, 512, 384, 15, v.frames, v.colour, v.withSound,
                                         &error))
            throw std::runtime_error("sample world: " + std::string(v.name) + ": " + error);

    for (int i = 0; i < int(std::size(kMenuSounds)); ++i) {
        qvtools::WaveDef layout;
        layout.data = qvtools::SinePcm(2205, 440.0 + 110.0 * i, 8000); // 0.1 s
        const std::string path = dir + "/sounds/Sound/" + std::to_string(kMenuSounds[i]) + ".wav";
        if (!qvtools::WriteBytes(path, qvtools::MakeWave(layout)))
            throw std::runtime_error("sample world: cannot write " + path);
    }

    // The title music: a few seconds of a slow two-note tune.
    std::vector<int16_t> tune;
    for (int bar = 0; bar < 4; ++bar) {
        auto note = qvtools::SineSamples(44100 / 2, 44100, 2, bar % 2 ? 392.0 : 330.0, 6000);
        tune.insert(tune.end(), note.begin(), note.end());
    }
    const std::string music = dir + "/sounds/Music/3001.mp3";
    qvtools::WriteBytes(music, {});
    if (!plat::WriteMp3(music, tune, 44100, 2, 96, &error))
        throw std::runtime_error("sample world: " + music + ": " + error);
}
