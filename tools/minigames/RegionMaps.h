#pragma once
// The mini-games' hit maps as the picture games read them: 8-bit run-length coded PCX pictures of
// rectangles, each painted with its region value on a field of 0.
#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

struct RegionRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint8_t value = 0;
};

// A WIDTH x HEIGHT map with the rectangles painted in order (a later one over an earlier one).
std::string BuildRegionMap(int width, int height, const std::vector<RegionRect>& rects);

} // namespace qvtools
