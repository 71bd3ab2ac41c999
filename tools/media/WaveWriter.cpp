/*
 * Builds WAVE files in memory and makes the sine samples to fill them. MakeWave gathers the form
 * type and the chunks in one body first, because the RIFF header in front needs that body's size.
 * SinePcm is SineSamples turned into bytes.
 */
#include "media/WaveWriter.h"

#include <cmath>

namespace qvtools {

namespace {
void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutTag(std::vector<uint8_t>& v, const std::string& tag)
{
    for (size_t i = 0; i < 4; ++i) v.push_back(i < tag.size() ? static_cast<uint8_t>(tag[i]) : ' ');
}
void PutChunk(std::vector<uint8_t>& v, const std::string& tag, const std::vector<uint8_t>& body)
{
    PutTag(v, tag);
    Put32(v, static_cast<uint32_t>(body.size()));
    v.insert(v.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets; the pad byte is not counted in the size field.
    if (body.size() & 1) v.push_back(0);
}
} // namespace

std::vector<uint8_t> MakeWave(const WaveDef& s)
{
    std::vector<uint8_t> body;
    PutTag(body, s.formType);
    if (s.withFmt) {
        std::vector<uint8_t> fmt;
        Put16(fmt, s.formatTag);
        Put16(fmt, s.channels);
        Put32(fmt, s.rate);
        // Bytes per frame: 2 channels of 16 bits give 4, and at 22050 Hz a byte rate of 88200.
        uint16_t align = static_cast<uint16_t>(s.channels * s.bits / 8);
        Put32(fmt, s.rate * align);
        Put16(fmt, align);
        Put16(fmt, s.bits);
        // The extra-size word, 0 as no extra bytes are declared. The loop below fills up larger
        // sizes with zeros; a fmtSize under 16 still gives 16 bytes.
        if (s.fmtSize >= 18) Put16(fmt, 0);
        while (fmt.size() < s.fmtSize) fmt.push_back(0);
        PutChunk(body, "fmt ", fmt);
    }
    for (const auto& [tag, bytes] : s.chunksBeforeData) PutChunk(body, tag, bytes);
    if (s.withData) {
        PutTag(body, "data");
        Put32(body, s.dataSizeField >= 0 ? static_cast<uint32_t>(s.dataSizeField)
                                         : static_cast<uint32_t>(s.data.size()));
        body.insert(body.end(), s.data.begin(), s.data.end());
        // With a count given by the caller no pad is added, so the output ends exactly where the
        // data does.
        if (s.dataSizeField < 0 && (s.data.size() & 1)) body.push_back(0);
    }
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out,
          s.riffSizeField >= 0 ? static_cast<uint32_t>(s.riffSizeField) : static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<int16_t> SineSamples(int frames, int rate, int channels, double hz, int amplitude)
{
    std::vector<int16_t> v;
    v.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        auto x = static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) v.push_back(x);
    }
    return v;
}

std::vector<uint8_t> SinePcm(int frames, double hz, int amplitude)
{
    std::vector<uint8_t> out;
    for (int16_t s : SineSamples(frames, 22050, 2, hz, amplitude)) {
        out.push_back(static_cast<uint8_t>(s));
        // Low byte first: -2 is 0xFFFE and becomes FE FF.
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return out;
}

} // namespace qvtools
