/*
 * Tests a map pixel against the town's diamond, whose edges and corners count as inside.
 */
#include "board/BoardParts.h"

#include "board/BoardGeometry.h"

#include <cmath>

bool IsInMapDiamond(double x, double y)
{
    const double halfW = board::kMapWidth / 2;
    const double halfH = board::kMapHeight / 2;
    return std::fabs(x - halfW) / halfW + std::fabs(y - halfH) / halfH <= 1.0;
}
