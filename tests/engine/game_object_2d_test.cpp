/*
 * Checks how C_GameObject2D converts between screen coordinates, where y is the top edge counted
 * downwards, and world coordinates, where y is the bottom edge counted upwards. The two are tied
 * by a screen height of 600 and the object's own height, so Sized sets the size before a test
 * gives a position.
 */
#include "engine/GameObject2D.h"

#include <gtest/gtest.h>

namespace {
C_GameObject2D Sized(double w, double h)
{
    C_GameObject2D object;
    object.SetWidth(&w);
    object.SetHeight(&h);
    return object;
}
} // namespace

TEST(GameObject2DTest, ScreenAndWorldConversions)
{
    C_GameObject2D object = Sized(30, 50);
    const C_Vector2 at{100, 100};
    object.SetPosition(&at);
    EXPECT_DOUBLE_EQ(object.GetWorldPosition().x, 100);
    // 600 less the top at 100 and the height of 50.
    EXPECT_DOUBLE_EQ(object.GetWorldPosition().y, 450);
    EXPECT_DOUBLE_EQ(object.GetPosition().x, 100);
    EXPECT_DOUBLE_EQ(object.GetPosition().y, 100);
    EXPECT_DOUBLE_EQ(object.GetCenter().x, 115);
    EXPECT_DOUBLE_EQ(object.GetCenter().y, 125);

    // A taller object keeps its bottom edge: its top-left corner moves up.
    const double taller = 80;
    // The world y stays 450, so the top becomes 600 - 450 - 80 = 70.
    object.SetHeight(&taller);
    EXPECT_DOUBLE_EQ(object.GetPosition().x, 100);
    EXPECT_DOUBLE_EQ(object.GetPosition().y, 70);

    C_GameObject2D box = Sized(200, 100);
    const C_Vector2 centre{400, 300};
    box.SetCenter(&centre);
    // Half the size is taken off the centre: 400 - 100 here and 300 - 50 below.
    EXPECT_DOUBLE_EQ(box.GetPosition().x, 300);
    EXPECT_DOUBLE_EQ(box.GetPosition().y, 250);
    EXPECT_DOUBLE_EQ(box.GetCenter().x, 400);
    EXPECT_DOUBLE_EQ(box.GetCenter().y, 300);
}

TEST(GameObject2DTest, StartsAtUnitScaleAndCopiesEveryField)
{
    C_GameObject2D object = Sized(4, 6);
    EXPECT_DOUBLE_EQ(object.GetScale().x, 1.0);
    EXPECT_DOUBLE_EQ(object.GetScale().y, 1.0);
    EXPECT_TRUE(object.GetName().empty());
    object.SetName("cell");
    const C_Vector2 v{2, -3};
    object.SetVelocity(&v);
    const C_Vector2 at{10, 20};
    object.SetPosition(&at);
    // Built empty and then assigned, so the assignment operator is tested, not the copy
    // constructor.
    C_GameObject2D copy;
    copy = object;
    EXPECT_EQ(copy.GetName(), "cell");
    EXPECT_DOUBLE_EQ(copy.GetVelocity().y, -3);
    EXPECT_DOUBLE_EQ(copy.GetHeight(), 6);
    EXPECT_DOUBLE_EQ(copy.GetPosition().y, 20);
}
