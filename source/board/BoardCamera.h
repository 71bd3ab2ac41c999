#pragma once
// Free scrolling over the town map: with the mouse in a band at a screen edge the view moves that
// way by 5 pixels, as long as two map points near that edge of the view are still on the town;
// when only one of them is, the view slides along the town's 2:1 border by (4, 2) instead.
#include "board/BoardGeometry.h"

#include <cstdint>
#include <functional>

namespace board {

using OnMapTest = std::function<bool(double x, double y)>;

// One step for the mouse at (mx, my) on the screen; returns the cursor shape to show (2-9 the
// scroll directions from up clockwise, else 10, or 1 when `shape` is 1).
uint32_t EdgeScroll(MapPoint& view, int mx, int my, uint32_t shape, const OnMapTest& onMap);

} // namespace board
