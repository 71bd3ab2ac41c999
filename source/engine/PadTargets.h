#pragma once
// The places the d-pad moves the pointer between on a screen where it means nothing of its own: the
// rectangles the screen's buttons and hit regions offer while it updates, searched at the next
// poll for the one nearest the pointer in the direction pressed.
#include "engine/Vector2.h"

#include <optional>
#include <vector>

class C_PadTargets
{
public:
    struct S_Rect
    {
        double x = 0, y = 0, w = 0, h = 0;
    };
    enum class E_Direction
    {
        Up,
        Down,
        Left,
        Right
    };

    // A target of this frame (an empty rectangle is none).
    void Offer(const S_Rect& rect);
    // What was offered since the last call becomes what Nearest searches; the gathering starts anew.
    void Turn();

    // The centre of the target nearest to the point (x, y) in direction `d`: from the centre of the
    // target under the point, or from the point itself when none is under it. Targets within 45
    // degrees of the direction win over ones further aside, and among them the nearest (a step
    // aside counts twice). None that way: nullopt.
    std::optional<C_Vector2> Nearest(double x, double y, E_Direction d) const;

private:
    std::vector<S_Rect> offered;
    std::vector<S_Rect> searched;
};
