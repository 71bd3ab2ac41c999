// One decoder on arbitrary bytes: it must refuse or decode, never read out of bounds or hang.
#include "platform/image/Decoders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const plat::DecodeResult r = QV_DECODER(data, size);
    if (r.ok && r.image.pixels.size() != size_t(r.image.width) * size_t(r.image.height)) __builtin_trap();
    return 0;
}
