#include "board/BoardParts.h"

#include "board/BoardGeometry.h"

#include <cmath>

namespace {

class C_ClosedMiniMap final : public C_BoardMiniMap
{
public:
    void Update() override {}
    void Draw() override {}
    bool IsOpen() const override { return false; }
    bool IsOnMap(double x, double y) const override { return IsInMapDiamond(x, y); }
};

} // namespace

bool IsInMapDiamond(double x, double y)
{
    const double halfW = board::kMapWidth / 2;
    const double halfH = board::kMapHeight / 2;
    return std::fabs(x - halfW) / halfW + std::fabs(y - halfH) / halfH <= 1.0;
}

std::unique_ptr<C_BoardMiniMap> MakeBoardMiniMap()
{
    return std::make_unique<C_ClosedMiniMap>();
}
