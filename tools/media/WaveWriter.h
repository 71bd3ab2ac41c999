#pragma once
// Writer of RIFF WAVE files, for the sample world and the tests. The defaults give the game's own
// sound format (PCM, 22050 Hz, 16 bit, stereo); the other fields make the damaged and unusual files
// the readers must cope with.

// WriteBytes (a file with its folders) comes with the template writer.
#include "TemplateWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct WaveDef
{
    uint16_t formatTag = 1;
    uint16_t channels = 2;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t fmtSize = 16; // 16 (plain PCM record) or 18 (with the extra-size word)
    bool withFmt = true;
    bool withData = true;
    std::string formType = "WAVE";
    std::vector<uint8_t> data;  // the sound bytes
    int64_t dataSizeField = -1; // when >= 0, written as the data chunk's count instead of the real one
    int64_t riffSizeField = -1; // when >= 0, written as the RIFF chunk's count instead of the real one
    std::vector<std::pair<std::string, std::vector<uint8_t>>> chunksBeforeData; // e.g. a "LIST" chunk
};

std::vector<uint8_t> MakeWave(const WaveDef& layout);

// `frames` stereo frames of a sine (or of silence with amplitude 0) at 22050 Hz, 16 bit.
std::vector<uint8_t> SinePcm(int frames, double hz, int amplitude);

// The same as 16-bit samples at any rate and channel count, for the MP3 writer.
std::vector<int16_t> SineSamples(int frames, int rate, int channels, double hz, int amplitude);

} // namespace qvtools
