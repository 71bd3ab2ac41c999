/*
 * Composes affine transforms for row vectors: a point (x, y) goes to (x*m11 + y*m21 + dx, x*m12 +
 * y*m22 + dy). Transformation2D chains elementary steps through Then, whose left operand acts
 * first.
 */
#include "platform/Render.h"

#include <cmath>

namespace plat {

namespace {
Transform2D Translation(float x, float y)
{
    Transform2D t;
    t.dx = x;
    t.dy = y;
    return t;
}
} // namespace

Transform2D Transform2D::Then(const Transform2D& o) const
{
    Transform2D r;
    r.m11 = m11 * o.m11 + m12 * o.m21;
    r.m12 = m11 * o.m12 + m12 * o.m22;
    r.m21 = m21 * o.m11 + m22 * o.m21;
    r.m22 = m21 * o.m12 + m22 * o.m22;
    // This offset passes through o's linear part before o's own is added: a shift of 10 followed
    // by doubling ends at 20.
    r.dx = dx * o.m11 + dy * o.m21 + o.dx;
    r.dy = dx * o.m12 + dy * o.m22 + o.dy;
    return r;
}

Transform2D Transform2D::Transformation2D(Vec2 scalingCentre, Vec2 scaling, Vec2 rotationCentre,
                                          float radians, Vec2 translation)
{
    Transform2D scale;
    scale.m11 = scaling.x;
    scale.m22 = scaling.y;
    Transform2D rotate;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    rotate.m11 = c;
    rotate.m12 = s;
    rotate.m21 = -s;
    rotate.m22 = c;
    // Each centre is moved to the origin and back, so it stays fixed.
    return Translation(-scalingCentre.x, -scalingCentre.y)
        .Then(scale)
        .Then(Translation(scalingCentre.x, scalingCentre.y))
        .Then(Translation(-rotationCentre.x, -rotationCentre.y))
        .Then(rotate)
        .Then(Translation(rotationCentre.x + translation.x, rotationCentre.y + translation.y));
}

} // namespace plat
