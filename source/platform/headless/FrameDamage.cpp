/*
 * Compares a new frame with a stored copy of the shown one, band by band, and turns the differing
 * parts into rectangles. Find brings the copy up to date as it compares, so its next call reports
 * only later changes. The list it returns is a member that the next Find clears and refills.
 */
#include "platform/headless/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace plat::soft {

void FrameDamage::Take(const Argb* frame, int width, int height)
{
    shown.assign(frame, frame + size_t(width) * size_t(height));
    shownWidth = width;
    shownHeight = height;
}

void FrameDamage::Forget()
{
    shownWidth = shownHeight = 0;
}

const std::vector<IntRect>& FrameDamage::Find(const Argb* frame, int width, int height)
{
    changed.clear();
    if (width <= 0 || height <= 0) return changed;
    if (width != shownWidth || height != shownHeight) {
        Take(frame, width, height);
        changed.push_back({0, 0, width, height});
        return changed;
    }
    const size_t w = size_t(width);
    for (int top = 0; top < height; top += kBand) {
        const int bottom = std::min(top + kBand, height);
        int left = width, right = 0;
        for (int y = top; y < bottom; ++y) {
            const Argb* now = frame + size_t(y) * w;
            Argb* was = shown.data() + size_t(y) * w;
            if (std::memcmp(now, was, w * sizeof(Argb)) == 0) continue;
            // The row is known to differ somewhere, so both scans stop inside it without a bounds
            // test.
            int first = 0, last = width;
            while (now[first] == was[first]) ++first;
            while (now[last - 1] == was[last - 1]) --last;
            std::memcpy(was + first, now + first, size_t(last - first) * sizeof(Argb));
            left = std::min(left, first);
            right = std::max(right, last);
        }
        // With no differing row, left is still width and right still 0.
        if (left >= right) continue;
        const IntRect band{left, top, right, bottom};
        // A band below the last rectangle joins it when the two together cover little more than
        // each alone: one rectangle fewer to scale and to send.
        if (!changed.empty() && changed.back().bottom == top) {
            IntRect& above = changed.back();
            const IntRect joined{std::min(above.left, left), above.top, std::max(above.right, right), bottom};
            // Two 100 x 16 bands shifted by 20 columns give apart = 3200 and a joined area of 120
            // x 32 = 3840, within 4000, so they merge; shifted by 30, 4160 keeps them separate.
            const long long apart = 1LL * above.Width() * above.Height() + 1LL * band.Width() * band.Height();
            if (1LL * joined.Width() * joined.Height() <= apart + apart / 4) {
                above = joined;
                continue;
            }
        }
        changed.push_back(band);
    }
    return changed;
}

} // namespace plat::soft
