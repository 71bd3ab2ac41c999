/*
 * Synthesises sound effects and looping tunes from lists of notes. Render turns notes into
 * interleaved 16-bit samples; EffectPcm packs them into bytes for MenuSound, and MusicLoop mixes
 * two rendered parts into samples that WriteMusic can encode. WriteMusic needs the rate the
 * samples were made at, or speed and pitch change.
 */
#include "art/Tones.h"

#include "TemplateWriter.h"
#include "platform/MediaWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qvart {

namespace {

double Sample(Wave wave, double phase, unsigned& noise)
{
    switch (wave) {
    case Wave::kSine:
        return std::sin(2 * M_PI * phase);
    case Wave::kSquare:
        return phase - std::floor(phase) < 0.5 ? 0.6 : -0.6;
    case Wave::kTriangle: {
        const double f = phase - std::floor(phase);
        return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    }
    case Wave::kNoise:
        // The noise state lives in the caller and runs on from sample to sample. Render starts it
        // at 1, so the same notes give the same samples.
        noise = noise * 1103515245u + 12345u;
        return ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
    }
    return 0;
}

// Semitones of a major scale's steps.
double StepHz(double key, int step)
{
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // Rounds down for negative steps too, so `degree` stays within 0..6. Step -1 gives octave -1
    // and degree 6, a semitone below the key.
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    const int degree = step - octave * 7;
    return key * std::pow(2.0, octave + kMajor[degree] / 12.0);
}

} // namespace

std::vector<int16_t> Render(const std::vector<Note>& notes, int rate, int channels)
{
    std::vector<int16_t> out;
    unsigned noise = 1;
    for (const Note& n : notes) {
        const int count = std::max(1, static_cast<int>(n.seconds * rate));
        // The rise lasts an eighth of the note, but at most 5 ms and at least one sample, which
        // keeps the divisor below above zero. At 22050 Hz a note of half a second rises over 110
        // samples.
        const int attack = std::max(1, std::min(count / 8, rate / 200));
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / count;
            const double hz = n.slideTo > 0 ? n.hz + (n.slideTo - n.hz) * t : n.hz;
            // Summing the phase keeps the wave continuous while the pitch slides.
            phase += hz / rate;
            const double envelope = std::min(1.0, static_cast<double>(i) / attack) * std::pow(1.0 - t, 1.5);
            // A pitch of 0 is a rest that still takes its time. Noise ignores the pitch but needs
            // it above 0 to sound.
            const double v = n.hz > 0 ? Sample(n.wave, phase, noise) * envelope * n.volume : 0;
            const auto s = static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 24000);
            for (int ch = 0; ch < channels; ++ch) out.push_back(s);
        }
    }
    return out;
}

std::vector<uint8_t> EffectPcm(const std::vector<Note>& notes)
{
    const std::vector<int16_t> samples = Render(notes, 22050, 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t s : samples) {
        // The low byte goes first: -2 becomes FE FF.
        bytes.push_back(static_cast<uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(s) >> 8) & 0xFF));
    }
    return bytes;
}

std::vector<uint8_t> MenuSound(int id)
{
    switch (id) {
    case 8001:
        return EffectPcm({{660, 0.06, 0, Wave::kTriangle, 0.6}, {990, 0.1, 0, Wave::kTriangle, 0.6}});
    case 8002:
        return EffectPcm({{700, 0.06, 0, Wave::kTriangle, 0.5}, {470, 0.1, 0, Wave::kTriangle, 0.5}});
    case 8003:
        return EffectPcm({{1200, 0.05, 1500, Wave::kSine, 0.55}});
    case 8004:
        return EffectPcm({{2000, 0.02, 0, Wave::kNoise, 0.25}, {900, 0.03, 0, Wave::kSine, 0.35}});
    case 8005:
        return EffectPcm(
            {{150, 0.12, 0, Wave::kSquare, 0.45}, {0, 0.03}, {150, 0.12, 0, Wave::kSquare, 0.45}});
    case 8007:
        return EffectPcm({{880, 0.04, 0, Wave::kSine, 0.5}, {1175, 0.05, 0, Wave::kSine, 0.5}});
    case 8011:
        return EffectPcm({{3000, 0.015, 0, Wave::kNoise, 0.4}, {1800, 0.02, 0, Wave::kSquare, 0.2}});
    default:
        // Ids 50 apart share a tone; 8010 gives 600 Hz.
        return EffectPcm({{300.0 + (id % 50) * 30, 0.08, 0, Wave::kSine, 0.5}});
    }
}

std::vector<int16_t> MusicLoop(const std::vector<int>& melody, double beat, double key, Wave voice, int rate)
{
    std::vector<Note> lead, bass;
    for (size_t i = 0; i < melody.size(); ++i) {
        // A negative melody entry is a rest, so a tune cannot go below its key.
        lead.push_back({melody[i] < 0 ? 0 : StepHz(key, melody[i]), beat, 0, voice, 0.35});
        // A bass note lasts two beats, an octave lower; it stays on the key for four beats, then
        // on the fifth for four.
        if (i % 2 == 0)
            bass.push_back({StepHz(key / 2, (i / 4) % 2 ? 4 : 0), beat * 2, 0, Wave::kTriangle, 0.4});
    }
    std::vector<int16_t> a = Render(lead, rate, 2), b = Render(bass, rate, 2);
    // The parts can differ in length: an odd number of melody notes leaves the bass one beat
    // longer. Padding the lead lets the loop below index both by b's size.
    a.resize(std::max(a.size(), b.size()), 0);
    for (size_t i = 0; i < b.size(); ++i) a[i] = static_cast<int16_t>(std::clamp(a[i] + b[i], -32000, 32000));
    return a;
}

void WriteMusic(const std::string& path, const std::vector<int16_t>& stereo, int rate)
{
    qvtools::WriteBytes(path, {}); // makes the folder; the encoder then writes the file
    std::string error;
    if (!plat::WriteMp3(path, stereo, rate, 2, 96, &error)) throw std::runtime_error(path + ": " + error);
}

} // namespace qvart
