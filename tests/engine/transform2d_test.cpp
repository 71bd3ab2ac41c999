#include "engine/Transform2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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

// The shortcut for a sprite that is only moved gives the very bits of the five composed steps,
// so that what is drawn does not change by a rounding.
TEST(Transform2DTest, AMoveAloneGivesTheBitsOfTheComposedSteps)
{
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 123.456f, -98765.4f, 3e7f, 1e-30f};
    const auto same = [](const plat::Transform2D& a, const plat::Transform2D& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (float x : values)
        for (float y : values) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_TRUE(same(Transformation2D({0, 0}, {1, 1}, {0, 0}, 0.0f, {x, y}),
                             ComposedTransformation2D({0, 0}, {1, 1}, {0, 0}, 0.0f, {x, y})));
            EXPECT_TRUE(same(Transformation2D({-0.0f, -0.0f}, {1, 1}, {-0.0f, 0}, 0.0f, {x, y}),
                             ComposedTransformation2D({-0.0f, -0.0f}, {1, 1}, {-0.0f, 0}, 0.0f, {x, y})));
        }
}

} // namespace
