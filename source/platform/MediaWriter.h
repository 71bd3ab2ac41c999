#pragma once
// Writers of media files, for the tools that make the sample world and the tests' fixtures (the
// game itself never writes media). They live in the platform layer because only it may use the
// media libraries.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Fills `argb` (width * height pixels, rows top to bottom) with frame `index` (0-based).
using VideoFrameSource = std::function<void(int index, std::vector<uint32_t>& argb)>;

struct VideoDef
{
    int width = 512;
    int height = 384;
    int fps = 15;
    int frames = 1;
    // Optional sound track: 16-bit stereo samples at kMixRate (Audio.h), interleaved.
    std::vector<int16_t> sound;
};

// Writes a lossless video (FFV1 in an AVI container, with a PCM sound track when given) whatever
// the file's extension. Returns false with a reason in `error`.
bool WriteVideo(const std::string& path, const VideoDef& movie, const VideoFrameSource& frames,
                std::string* error);

// Encodes 16-bit PCM (interleaved, 1 or 2 channels) as an MP3 file at the given bit rate.
bool WriteMp3(const std::string& path, const std::vector<int16_t>& pcm, int rate, int channels, int kbps,
              std::string* error);

} // namespace plat
