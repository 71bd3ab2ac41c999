#pragma once
// The cursor the game draws itself (the system cursor is hidden): one animation of "MOUSE.txt" per
// shape, placed by a per-shape offset from the mouse position.
#include "SharedInstance.h"
#include "UiBackend.h"
#include "engine/GameObject2D.h"

#include <array>
#include <cstdint>
#include <memory>

class C_MouseCursor : public C_SharedInstance<C_MouseCursor>
{
public:
    enum Shape : uint32_t
    {
        kArrow = 0,
        kHand = 1,
        kScrollUp = 2,
        kScrollUpRight = 3,
        kScrollRight = 4,
        kScrollDownRight = 5,
        kScrollDown = 6,
        kScrollDownLeft = 7,
        kScrollLeft = 8,
        kScrollUpLeft = 9,
        kCentre = 10,
        kShapeCount = 11,
    };

    ~C_MouseCursor();

    // Kept until the next call; a shape outside 0 to 10 is ignored.
    void SetShape(uint32_t value);
    uint32_t GetShape() const { return shape; }

    void Update();
    void Draw();

    // Where the picture's top-left corner goes, before the template's own offset.
    C_Vector2 GetDrawPosition() const;

private:
    friend class C_SharedInstance<C_MouseCursor>;
    C_MouseCursor();

    uint32_t shape = kArrow;
    double x = 0.0;
    double y = 0.0;
    std::array<C_Vector2, kShapeCount> hotspots;
    std::unique_ptr<C_UiTemplateSprite> sheet;
};
