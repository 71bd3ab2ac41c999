// Writes the starting corpus of a sound or video fuzz target with the project's media writers:
//   qv_media_fuzz_seeds KIND DIR   (KIND: wave, video, music)
#include "media/BinkContainer.h"
#include "media/VideoFrames.h"
#include "media/WaveWriter.h"
#include "platform/MediaWriter.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool WaveSeeds(const std::string& dir)
{
    std::vector<qvtools::WaveDef> defs(6);
    defs[0].data = qvtools::SinePcm(300, 440, 8000); // the game's own format
    defs[1].channels = 1;                            // mono at 44100 Hz: played in the fixed format
    defs[1].rate = 44100;
    defs[1].data = qvtools::SinePcm(200, 300, 5000);
    defs[2].fmtSize = 18; // a format record with its extra-size word
    defs[2].data = qvtools::SinePcm(100, 880, 12000);
    defs[3].chunksBeforeData = {{"LIST", {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 2, 0, 0, 0, 'q', 0}}};
    defs[3].data = qvtools::SinePcm(64, 220, 3000);
    defs[4].bits = 8;
    defs[4].data = std::vector<uint8_t>(77, 0x80); // an odd count: the chunk is padded
    defs[5].data.clear();                          // no sound at all
    for (size_t i = 0; i < defs.size(); ++i)
        if (!qvtools::WriteBytes(dir + "/seed-" + std::to_string(i), qvtools::MakeWave(defs[i])))
            return false;
    return true;
}

bool VideoSeeds(const std::string& dir)
{
    struct Def
    {
        int width, height, fps, frames;
        bool sound;
    };
    const Def defs[] = {{64, 48, 15, 3, false}, {48, 32, 30, 2, true}, {16, 16, 15, 1, false}};
    std::string error;
    for (size_t i = 0; i < std::size(defs); ++i) {
        const Def& s = defs[i];
        if (!qvtools::WriteNumberedVideo(dir + "/seed-" + std::to_string(i), s.width, s.height, s.fps,
                                         s.frames, 0xFF2040C0u + 0x101010u * static_cast<uint32_t>(i),
                                         s.sound, &error)) {
            std::fprintf(stderr, "qv_media_fuzz_seeds: %s\n", error.c_str());
            return false;
        }
    }
    // The video library's own container (frames of placeholder bytes).
    return qvtools::WriteBytes(dir + "/seed-bink-0", qvtools::BuildBinkContainer({64, 48, 15, 4, 24})) &&
           qvtools::WriteBytes(dir + "/seed-bink-1", qvtools::BuildBinkContainer({512, 384, 30, 1, 8}));
}

bool MusicSeeds(const std::string& dir)
{
    struct Def
    {
        int frames, rate, channels, kbps;
    };
    const Def defs[] = {
        {2205, 22050, 1, 32}, {4410, 44100, 2, 128}, {1102, 11025, 1, 16}, {2400, 48000, 2, 64}};
    std::string error;
    for (size_t i = 0; i < std::size(defs); ++i) {
        const Def& s = defs[i];
        if (!plat::WriteMp3(dir + "/seed-" + std::to_string(i),
                            qvtools::SineSamples(s.frames, s.rate, s.channels, 330.0 * (i + 1), 9000), s.rate,
                            s.channels, s.kbps, &error)) {
            std::fprintf(stderr, "qv_media_fuzz_seeds: %s\n", error.c_str());
            return false;
        }
    }
    // Two of them end to end: the rate changes inside the file.
    std::vector<uint8_t> joined;
    for (const char* name : {"/seed-0", "/seed-3"}) {
        std::ifstream in(dir + name, std::ios::binary);
        joined.insert(joined.end(), std::istreambuf_iterator<char>(in), {});
    }
    return qvtools::WriteBytes(dir + "/seed-joined", joined);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_media_fuzz_seeds KIND DIR\n");
        return 2;
    }
    const std::string kind = argv[1], dir = argv[2];
    if (kind == "wave") return WaveSeeds(dir) ? 0 : 1;
    if (kind == "video") return VideoSeeds(dir) ? 0 : 1;
    if (kind == "music") return MusicSeeds(dir) ? 0 : 1;
    std::fprintf(stderr, "qv_media_fuzz_seeds: unknown kind %s\n", kind.c_str());
    return 2;
}
