#include "engine/Transform2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

TEST(Transform2DTest, ScalesAboutTheCornerRotatesAboutTheCentreThenMoves)
{
    // Scale (2, 1), a quarter turn about (0, 0), moved to (100, 100): a 10 x 10 frame covers
    // x 90..100 and y 100..120 (clockwise on the y-down screen).
    const auto t = Transformation2D({0, 0}, {2, 1}, {0, 0}, kPi / 2, {100, 100});
    auto near = [](plat::Vec2 a, plat::Vec2 b) {
        return std::abs(a.x - b.x) < 1e-4 && std::abs(a.y - b.y) < 1e-4;
    };
    EXPECT_TRUE(near(t.Apply({0, 0}), {100, 100}));
    EXPECT_TRUE(near(t.Apply({10, 0}), {100, 120}));
    EXPECT_TRUE(near(t.Apply({0, 10}), {90, 100}));
    // Rotation about a centre keeps the centre where it is; a scaling centre stays fixed too.
    const auto r = Transformation2D({0, 0}, {1, 1}, {5, 5}, 1.0f, {0, 0});
    EXPECT_TRUE(near(r.Apply({5, 5}), {5, 5}));
    const auto s = Transformation2D({4, 4}, {3, 3}, {0, 0}, 0, {0, 0});
    EXPECT_TRUE(near(s.Apply({4, 4}), {4, 4}));
    EXPECT_TRUE(near(s.Apply({5, 4}), {7, 4}));
}

} // namespace
