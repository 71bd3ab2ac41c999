#pragma once
// 8-bit run-length coded PCX pictures, as hit maps: a full standard header so that ordinary
// picture tools open them too, rows padded to an even width, an optional grey palette trailer.

#include <cstdint>
#include <string>
#include <vector>

// PIXELS holds WIDTH * HEIGHT region ids, row by row from the top.
std::string BuildPcxHitMap(int width, int height, const std::vector<uint8_t>& pixels, bool palette = false);
