#include "board/BoardParts.h"

#include "board/BoardGeometry.h"

#include <cmath>

namespace {

class C_NoStepEgg final : public C_BoardStepEgg
{
public:
    void Update() override {}
    void Draw() override {}
};

} // namespace

bool IsInMapDiamond(double x, double y)
{
    const double halfW = board::kMapWidth / 2;
    const double halfH = board::kMapHeight / 2;
    return std::fabs(x - halfW) / halfW + std::fabs(y - halfH) / halfH <= 1.0;
}

std::unique_ptr<C_BoardStepEgg> MakeBoardStepEgg()
{
    return std::make_unique<C_NoStepEgg>();
}
