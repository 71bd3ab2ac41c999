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

// Scale by `scaling` about `scalingCentre`, then rotate by `radians` about `rotationCentre`
// (positive turns clockwise on the y-down screen: x' = x cos a - y sin a, y' = x sin a + y cos a),
// then move by `translation`.
inline plat::Transform2D Transformation2D(plat::Vec2 scalingCentre, plat::Vec2 scaling,
                                          plat::Vec2 rotationCentre, float radians, plat::Vec2 translation)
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
    const float c = std::cos(radians);
    const float s = std::sin(radians);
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
