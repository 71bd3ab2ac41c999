#pragma once
// The container of the video library's own ".bik" files, for tests of how a video is opened: the
// header, the frame index and frames of placeholder bytes (not decodable pictures).

#include <cstdint>
#include <vector>

namespace qvtools {

struct BinkContainerDef
{
    int width = 64;
    int height = 48;
    int fps = 15;
    int frames = 5;
    int frameBytes = 16;
};

std::vector<uint8_t> BuildBinkContainer(const BinkContainerDef& def);

} // namespace qvtools
