// A computer profile from any bytes, read as the game reads it from a file: always 23 weights, and
// a file shorter than 92 bytes gets a note.
#include "board/AiProfile.h"

#include "../MemoryFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFile file(data, size);
    if (!file.ok()) return 0;
    board::Notes notes;
    const board::AiWeights w = board::ReadAiProfileFile(file.Path(), notes);
    if ((size < 92) != (notes.size() == 1) || notes.size() > 1) __builtin_trap();
    // What the file lacks reads as 0.
    for (size_t i = size / 4; i < w.size(); ++i)
        if (w[i] != 0) __builtin_trap();
    return 0;
}
