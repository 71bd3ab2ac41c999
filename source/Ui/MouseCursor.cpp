/*
 * Draws the mouse pointer as one animated sheet, shifted by an offset that depends on the current
 * shape. Update samples the mouse and advances the animation; Draw uses that stored position, so
 * Update has to come first in a frame.
 */
#include "MouseCursor.h"

C_MouseCursor::C_MouseCursor()
    : hotspots{{{-2, -2},
                {-8, -8},
                {-32, -2},
                {-60, -2},
                {-60, -30},
                {-60, -60},
                {-32, -60},
                {-2, -60},
                {-2, -30},
                {-2, -2},
                {-32, -32}}},
      sheet(C_UiBackend::Get().MakeTemplateSprite("MOUSE.txt"))
{
}

C_MouseCursor::~C_MouseCursor() = default;

void C_MouseCursor::SetShape(uint32_t value)
{
    // The offsets table has one entry per shape; an unknown shape would read past it.
    if (value >= kShapeCount) return;
    shape = value;
    sheet->SetAnimation(value);
}

void C_MouseCursor::Update()
{
    C_UiBackend& ui = C_UiBackend::Get();
    x = ui.GetMouseX();
    y = ui.GetMouseY();
    sheet->Advance();
}

// Shape 1 with the mouse at (100, 100) is drawn from (92, 92).
C_Vector2 C_MouseCursor::GetDrawPosition() const
{
    return {x + hotspots[shape].x, y + hotspots[shape].y};
}

void C_MouseCursor::Draw()
{
    const C_Vector2 at = GetDrawPosition();
    sheet->Draw(at.x, at.y);
}
