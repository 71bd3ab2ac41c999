// Feeds arbitrary bytes to the WAVE reader of the sound effects.
#include "engine/Wave.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    WaveData wave = ReadWaveFile(file);
    if (wave.ok() && wave.pcm.size() > size) __builtin_trap(); // never more sound than bytes
    return 0;
}
