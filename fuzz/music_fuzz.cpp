// Feeds arbitrary files to the music decoder: it must refuse them or play them to an end.
#include "MemoryFile.h"
#include "platform/Audio.h"
#include "platform/Music.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = [] {
        plat::SetAudioOutput(plat::AudioOutput::Manual);
        return plat::AudioOpen();
    }();
    if (!opened) return 0;
    MemoryFile file(data, size);
    if (!file.ok()) return 0;
    auto music = plat::MusicStream::Open(file.Path());
    if (!music) return 0;
    music->Run();
    std::vector<int16_t> block(2 * 4096);
    int code = 0;
    for (int i = 0; i < 64 && !music->PollEvent(code); ++i) plat::MixAudio(block.data(), 4096);
    return 0;
}
