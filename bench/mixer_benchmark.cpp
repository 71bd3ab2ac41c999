// Cost of mixing one frame's worth of sound (735 stereo frames at 44100 Hz, a 60 Hz frame) with a
// number of voices playing at once, and of the feeding side's round over the sources alone.
#include "platform/Audio.h"
#include "platform/sdl/Mixer.h"

#include <benchmark/benchmark.h>

#include <vector>

static void BM_MixVoices(benchmark::State& state)
{
    plat::SetAudioOutput(plat::AudioOutput::Manual);
    plat::AudioOpen();
    std::vector<int16_t> pcm(22050 * 2 * 4, 1234); // 4 s, long enough never to end while measured
    std::vector<std::unique_ptr<plat::SoundVoice>> voices;
    for (int i = 0; i < state.range(0); ++i) {
        voices.push_back(plat::SoundVoice::Create(pcm.data(), pcm.size() * 2));
        voices.back()->SetVolume(-600);
        voices.back()->PlayFromStart();
    }
    std::vector<int16_t> out(735 * 2);
    int mixed = 0;
    for (auto _ : state) {
        plat::MixAudio(out.data(), 735);
        benchmark::DoNotOptimize(out.data());
        if (++mixed == 200) { // keep every voice inside its buffer
            for (auto& v : voices) v->PlayFromStart();
            mixed = 0;
        }
    }
    voices.clear();
    plat::AudioClose();
}
BENCHMARK(BM_MixVoices)->Arg(0)->Arg(1)->Arg(8)->Arg(32);

// The feeding side's round over the sources (what the mixer's feeding thread runs every few
// milliseconds, and MixAudio before each piece), with a number of sources that have nothing to
// prepare: the cost of going over the list itself.
static void BM_RefillRound(benchmark::State& state)
{
    plat::SetAudioOutput(plat::AudioOutput::Manual);
    plat::AudioOpen();
    std::vector<int16_t> pcm(2 * 64, 1234);
    std::vector<std::unique_ptr<plat::SoundVoice>> voices;
    for (int i = 0; i < state.range(0); ++i)
        voices.push_back(plat::SoundVoice::Create(pcm.data(), pcm.size() * 2));
    for (auto _ : state) plat::mixer::RefillAll();
    voices.clear();
    plat::AudioClose();
}
BENCHMARK(BM_RefillRound)->Arg(1)->Arg(8)->Arg(32);
