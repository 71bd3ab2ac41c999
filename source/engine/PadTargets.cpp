#include "engine/PadTargets.h"

#include <cmath>
#include <limits>

namespace {

bool Contains(const C_PadTargets::S_Rect& r, double x, double y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

C_Vector2 Centre(const C_PadTargets::S_Rect& r)
{
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// More than any distance on the screen.
constexpr double kBeyondCone = 1e6;

} // namespace

void C_PadTargets::Offer(const S_Rect& rect)
{
    if (rect.w > 0 && rect.h > 0) offered.push_back(rect);
}

void C_PadTargets::Turn()
{
    searched.swap(offered);
    offered.clear();
}

std::optional<C_Vector2> C_PadTargets::Nearest(double x, double y, E_Direction d) const
{
    C_Vector2 from{x, y};
    // The topmost target under the point: the one offered last.
    for (auto it = searched.rbegin(); it != searched.rend(); ++it)
        if (Contains(*it, x, y)) {
            from = Centre(*it);
            break;
        }
    std::optional<C_Vector2> best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const S_Rect& r : searched) {
        const C_Vector2 c = Centre(r);
        const double dx = c.x - from.x, dy = c.y - from.y;
        double along = 0, aside = 0;
        switch (d) {
        case E_Direction::Up:
            along = -dy, aside = dx;
            break;
        case E_Direction::Down:
            along = dy, aside = dx;
            break;
        case E_Direction::Left:
            along = -dx, aside = dy;
            break;
        case E_Direction::Right:
            along = dx, aside = dy;
            break;
        }
        // Half a pixel: the target under the point, and those level with it, lie no way.
        if (along < 0.5) continue;
        // Those within 45 degrees of the direction first; those further aside only when none is.
        const double cone = std::abs(aside) <= along ? 0 : kBeyondCone;
        const double score = cone + along + 2 * std::abs(aside);
        if (score < bestScore) bestScore = score, best = c;
    }
    return best;
}
