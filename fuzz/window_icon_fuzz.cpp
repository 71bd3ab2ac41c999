// The window's icon file on arbitrary bytes: it must refuse or decode, never read out of bounds.
#include "FuzzTemp.h"
#include "platform/WindowIcon.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string file = FuzzDir() + "/icon.png";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const plat::DecodeResult r = plat::ReadIconFile(file);
    if (r.ok && r.image.pixels.size() != size_t(r.image.width) * size_t(r.image.height)) __builtin_trap();
    return 0;
}
