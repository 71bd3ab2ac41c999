#pragma once
// Where each row of a picture is opaque, transparent or mixed.
#include "platform/Render.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plat::soft {

// Where each row of a picture is transparent, opaque or mixed, found once for its texels: drawing
// skips the transparent runs, copies the opaque ones and blends only the mixed ones.
class RowSpans
{
public:
    // Mixed runs are blended four texels at a time: they are kept to whole blocks of four where
    // the row allows.
    static constexpr int kBlock = 4;

    // Texel columns [begin, end) of one row; what lies between two spans is transparent (alpha 0).
    struct Span
    {
        int32_t begin;
        int32_t end;
        bool opaque; // every texel of alpha 255; otherwise blended texel by texel
    };

    // Sorts the rows of a width x height picture (rows of `width` texels, no padding).
    void Classify(const Argb* texels, int width, int height);
    // Forgets the classification (the texels are about to change).
    void Clear();
    bool Ready() const { return ready; }
    // The spans of row `y`, left to right. Valid while Ready.
    std::span<const Span> Row(int y) const
    {
        return {spans.data() + rowStart[size_t(y)], spans.data() + rowStart[size_t(y) + 1]};
    }

private:
    std::vector<Span> spans;
    std::vector<uint32_t> rowStart; // row y holds spans[rowStart[y]] up to spans[rowStart[y + 1]]
    bool ready = false;
};

} // namespace plat::soft
