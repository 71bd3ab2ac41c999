#pragma once
// Frames for generated videos: a flat colour with the frame number drawn large in its top-left
// corner, so that a screenshot tells which video and which frame is shown.

#include <cstdint>
#include <string>
#include <vector>

namespace qvtools {

// Fills a width x height ARGB picture with `colour` and draws `number` in white digits (each digit
// 5 x 7 cells of `cell` pixels) from (16, 16).
void PaintNumberedFrame(std::vector<uint32_t>& argb, int width, int height, uint32_t colour, int number,
                        int cell = 8);

// Writes a video of `frames` frames of PaintNumberedFrame (numbers from 1) with an optional tone.
bool WriteNumberedVideo(const std::string& path, int width, int height, int fps, int frames, uint32_t colour,
                        bool withSound, std::string* error);

} // namespace qvtools
