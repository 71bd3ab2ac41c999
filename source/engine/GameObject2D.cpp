/*
 * Flips y between the screen and the stored bottom-left corner, so the height must be set first:
 * with height 50, screen y 100 is stored as 450 and read back as 100.
 */
#include "engine/GameObject2D.h"

void C_GameObject2D::SetPosition(const C_Vector2* screen)
{
    position.x = kOriginX + screen->x;
    position.y = -(screen->y - kOriginY) - height;
}

C_Vector2 C_GameObject2D::GetPosition() const
{
    return {position.x - kOriginX, -(height + position.y) + kOriginY};
}

void C_GameObject2D::SetCenter(const C_Vector2* screen)
{
    position.x = kOriginX + (screen->x - width * 0.5);
    position.y = -((screen->y - height * 0.5) - kOriginY) - height;
}

C_Vector2 C_GameObject2D::GetCenter() const
{
    return {(position.x - kOriginX) + width * 0.5, (-(position.y + height) + kOriginY) + height * 0.5};
}
