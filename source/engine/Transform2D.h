#pragma once
// The 2D maths of the sprite batch's transform: the classic transformation built from a scaling,
// a rotation and a translation, as plat::SpriteSetTransform takes it.
#include "platform/Render.h"

#include <cmath>

// This transform followed by `then`.
inline plat::Transform2D ComposeTransforms(const plat::Transform2D& first, const plat::Transform2D& then)
{
    plat::Transform2D r;
    r.m11 = first.m11 * then.m11 + first.m12 * then.m21;
    r.m12 = first.m11 * then.m12 + first.m12 * then.m22;
    r.m21 = first.m21 * then.m11 + first.m22 * then.m21;
    r.m22 = first.m21 * then.m12 + first.m22 * then.m22;
    r.dx = first.dx * then.m11 + first.dy * then.m21 + then.dx;
    r.dy = first.dx * then.m12 + first.dy * then.m22 + then.dy;
    return r;
}

// Transformation2D as the composition of its five steps, for every case; kept out of line, so that
// the common case's few instructions do not pay for its registers.
[[gnu::noinline]] inline plat::Transform2D ComposedTransformation2D(plat::Vec2 scalingCentre, plat::Vec2 scaling,
                                                  plat::Vec2 rotationCentre, float radians,
                                                  plat::Vec2 translation)
{
    const auto translate = [](float x, float y) {
        plat::Transform2D t;
        t.dx = x;
        t.dy = y;
        return t;
    };
    plat::Transform2D scale;
    scale.m11 = scaling.x;
    scale.m22 = scaling.y;
    plat::Transform2D rotate;
    // Most sprites are drawn unrotated: the cosine and sine of +0 are exactly 1 and +0.
    const bool unrotated = radians == 0.0f && !std::signbit(radians);
    const float c = unrotated ? 1.0f : std::cos(radians);
    const float s = unrotated ? 0.0f : std::sin(radians);
    rotate.m11 = c;
    rotate.m12 = s;
    rotate.m21 = -s;
    rotate.m22 = c;
    plat::Transform2D m = translate(-scalingCentre.x, -scalingCentre.y);
    m = ComposeTransforms(m, scale);
    m = ComposeTransforms(m, translate(scalingCentre.x, scalingCentre.y));
    m = ComposeTransforms(m, translate(-rotationCentre.x, -rotationCentre.y));
    m = ComposeTransforms(m, rotate);
    return ComposeTransforms(m,
                             translate(rotationCentre.x + translation.x, rotationCentre.y + translation.y));
}

// Scale by `scaling` about `scalingCentre`, then rotate by `radians` about `rotationCentre`
// (positive turns clockwise on the y-down screen: x' = x cos a - y sin a, y' = x sin a + y cos a),
// then move by `translation`.
inline plat::Transform2D Transformation2D(plat::Vec2 scalingCentre, plat::Vec2 scaling,
                                          plat::Vec2 rotationCentre, float radians, plat::Vec2 translation)
{
    // Most sprites are only moved: unscaled, unrotated, about the origin. The composition then
    // comes to the identity moved by 0 + translation (the sum that turns a -0 into +0), the same
    // bits the five steps give.
    if (scaling.x == 1.0f && scaling.y == 1.0f && radians == 0.0f && !std::signbit(radians) &&
        scalingCentre.x == 0.0f && scalingCentre.y == 0.0f && rotationCentre.x == 0.0f &&
        rotationCentre.y == 0.0f) {
        plat::Transform2D moved;
        moved.dx = 0.0f + translation.x;
        moved.dy = 0.0f + translation.y;
        return moved;
    }
    return ComposedTransformation2D(scalingCentre, scaling, rotationCentre, radians, translation);
}
