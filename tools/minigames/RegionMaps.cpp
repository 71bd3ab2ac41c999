/*
 * Paints rectangles into a field of one byte per pixel and packs it as a PCX hit map.
 */
#include "minigames/RegionMaps.h"

#include "packwriters/PcxWriter.h"

#include <algorithm>

namespace qvtools {

std::string BuildRegionMap(int width, int height, const std::vector<RegionRect>& rects)
{
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    // Rectangles are clipped to the map: x -5 with width 20 paints columns 0 to 14, and one wholly
    // outside paints nothing.
    for (const RegionRect& r : rects)
        for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y)
            for (int x = std::max(0, r.x); x < std::min(width, r.x + r.width); ++x)
                pixels[size_t(y) * size_t(width) + size_t(x)] = r.value;
    return BuildPcxHitMap(width, height, pixels);
}

} // namespace qvtools
