#pragma once
// The sample world's sounds: short tones with a soft attack and decay (so each effect is heard as
// what it is: a rising chirp confirms, a falling one goes back, a buzz refuses), and short music
// loops of a melody over a bass line.
#include <cstdint>
#include <string>
#include <vector>

namespace qvart {

enum class Wave
{
    kSine,
    kSquare,
    kTriangle,
    kNoise
};

struct Note
{
    double hz = 440; // 0: a rest
    double seconds = 0.1;
    double slideTo = 0; // > 0: the pitch glides there over the note
    Wave wave = Wave::kSine;
    double volume = 0.5; // 0..1
};

// The notes one after another as 16-bit samples at `rate`, `channels` interleaved.
std::vector<int16_t> Render(const std::vector<Note>& notes, int rate, int channels);
// The same as the bytes of a sound effect (22050 Hz, 16 bit, stereo).
std::vector<uint8_t> EffectPcm(const std::vector<Note>& notes);

// The menu and toolkit sounds by number (8001 confirm, 8002 back, 8003 pick, 8004 scroll, 8005
// refusal, 8007 tab or step, 8011 roulette tick); any other number a short blip of its own pitch.
std::vector<uint8_t> MenuSound(int id);

// A music loop: `melody` notes as scale steps (0 = the key's root, 7 = an octave up, -1 a rest),
// each `beat` seconds, over a bass on the root and fifth; `key` the root's frequency. Returns
// 16-bit stereo samples at `rate`.
std::vector<int16_t> MusicLoop(const std::vector<int>& melody, double beat, double key, Wave voice, int rate);

// Writes a loop as an MP3 file (its folder made); throws std::runtime_error on failure.
void WriteMusic(const std::string& path, const std::vector<int16_t>& stereo, int rate);

} // namespace qvart
