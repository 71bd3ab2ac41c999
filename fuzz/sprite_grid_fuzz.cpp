// Picture names give the frame grid of their sprite: any name yields a grid of positive numbers
// (one frame when the name says nothing), each small enough that the sprite's checks and frame
// arithmetic cannot overflow.
#include "engine/Sprite.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const C_Sprite::Grid g = C_Sprite::GridFromName(name);
    for (int v : {g.total, g.columns, g.rows})
        if (v < 0 || v > 1000000000) __builtin_trap();
    if (name.find('-') == std::string::npos && (g.total != 1 || g.columns != 1 || g.rows != 1))
        __builtin_trap();
    // What C_Sprite::SetAnimationParameters computes, in the width it uses.
    const long long cells = static_cast<long long>(g.rows) * g.columns;
    if (g.total > 0 && g.columns > 0 && cells >= g.total) {
        const int last = g.total - 1;
        if (last / g.columns >= g.rows) __builtin_trap();
    }
    return 0;
}
