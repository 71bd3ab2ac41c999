#pragma once
// The smooth row loops of the frame scaler, in plain C++ and, where the processor has them, in
// AVX2's 256-bit instructions, chosen once at start (the sharp one stays a plain loop, which beats
// the vector unit's gathers). Both give the same pixels, bit for bit: each channel
// is mixed as (a * (256 - w) + b * w + 128) >> 8 and every pixel written is opaque.
#include "platform/Render.h"

#include <cstdint>

namespace plat::soft {

struct ScaleRowKernels
{
    // out[i] = line[first[i]] and line[second[i]] mixed, weight[i] 256ths of the second (the weight
    // is held twice, in the low and the high half of its word).
    void (*mixAcross)(const Argb* line, const int32_t* first, const int32_t* second, const uint32_t* weight,
                      Argb* out, int n);
    // out[i] = upper[i] and lower[i] mixed, `weight` 256ths of the lower, every channel alpha too.
    void (*mixRows)(const Argb* upper, const Argb* lower, uint32_t weight, Argb* out, int n);
};

// The plain loops.
const ScaleRowKernels& PlainScaleRows();
// The fastest loops this processor runs (the plain ones where it has no AVX2).
const ScaleRowKernels& FastScaleRows();

} // namespace plat::soft
