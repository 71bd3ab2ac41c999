#include "platform/headless/RowSpans.h"

#include <algorithm>

namespace plat::soft {

namespace {

enum class Kind : uint8_t
{
    kTransparent,
    kOpaque,
    kMixed
};

Kind KindOf(Argb texel)
{
    const uint32_t a = texel >> 24;
    return a == 0 ? Kind::kTransparent : a == 255 ? Kind::kOpaque : Kind::kMixed;
}

// Runs shorter than this are blended with their neighbours rather than kept apart: a picture of
// scattered alpha would otherwise cost a span per texel.
constexpr int kShortRun = 4;

struct Run
{
    int begin;
    int end;
    Kind kind;
    int Length() const { return end - begin; }
};

// Joins neighbouring runs of one kind and drops empty ones.
void Coalesce(std::vector<Run>& runs)
{
    size_t kept = 0;
    for (const Run& run : runs) {
        if (run.Length() == 0) continue;
        if (kept > 0 && runs[kept - 1].kind == run.kind)
            runs[kept - 1].end = run.end;
        else
            runs[kept++] = run;
    }
    runs.resize(kept);
}

// Widens mixed run `i` to whole blocks of texels, taking them from its neighbours (blending
// an opaque or a transparent texel gives what copying or skipping it gives). Returns where the run
// is afterwards.
size_t PadToBlocks(std::vector<Run>& runs, size_t i)
{
    const auto missing = [&] {
        return (RowSpans::kBlock - runs[i].Length() % RowSpans::kBlock) % RowSpans::kBlock;
    };
    while (missing() > 0) {
        if (i + 1 < runs.size()) {
            Run& next = runs[i + 1];
            const int take = std::min(missing(), next.Length());
            runs[i].end += take, next.begin += take;
        } else if (i > 0) {
            Run& previous = runs[i - 1];
            const int take = std::min(missing(), previous.Length());
            runs[i].begin -= take, previous.end -= take;
        } else {
            return i; // a row narrower than a block
        }
        // A neighbour used up brings the next run alongside: joined when mixed too.
        const int begin = runs[i].begin;
        Coalesce(runs);
        i = std::min(i, runs.size() - 1);
        while (runs[i].begin > begin) --i;
    }
    return i;
}

} // namespace

void RowSpans::Classify(const Argb* texels, int width, int height)
{
    spans.clear();
    rowStart.assign(1, 0);
    std::vector<Run> runs;
    for (int y = 0; y < height; ++y) {
        const Argb* row = texels + size_t(y) * size_t(width);
        runs.clear();
        for (int x = 0; x < width;) {
            const Kind kind = KindOf(row[x]);
            int end = x + 1;
            while (end < width && KindOf(row[end]) == kind) ++end;
            runs.push_back({x, end, kind});
            x = end;
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            Run& run = runs[i];
            // A short gap between two drawn runs is blended through (alpha 0 leaves the pixel).
            const bool inner = i > 0 && i + 1 < runs.size();
            if (run.Length() < kShortRun &&
                (run.kind == Kind::kOpaque || (run.kind == Kind::kTransparent && inner)))
                run.kind = Kind::kMixed;
        }
        Coalesce(runs);
        for (size_t i = 0; i < runs.size(); ++i)
            if (runs[i].kind == Kind::kMixed) i = PadToBlocks(runs, i);
        for (const Run& run : runs)
            if (run.kind != Kind::kTransparent)
                spans.push_back({run.begin, run.end, run.kind == Kind::kOpaque});
        rowStart.push_back(static_cast<uint32_t>(spans.size()));
    }
    ready = true;
}

void RowSpans::Clear()
{
    spans.clear();
    rowStart.clear();
    ready = false;
}

} // namespace plat::soft
