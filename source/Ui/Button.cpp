/*
 * Turns the mouse into a button state, a picture cell and a label colour on each Update, and Draw
 * shows the result. The owner reads the state after Update; it stays as it was until the next
 * Update or a reset.
 */
#include "Button.h"

C_Button::C_Button(double width, double height)
{
    SetWidth(&width);
    SetHeight(&height);
}

C_Button::C_Button(const std::string& picturePath) : sprite(C_UiBackend::Get().MakePicture(picturePath))
{
    const double w = sprite->GetFrameWidth();
    const double h = sprite->GetFrameHeight();
    SetWidth(&w);
    SetHeight(&h);
}

C_Button::~C_Button() = default;

void C_Button::SetLabelOffset(double x, double y)
{
    labelOffsetX = x;
    labelOffsetY = y;
}

void C_Button::SetPosition(double x, double y)
{
    const C_Vector2 point{x, y};
    C_GameObject2D::SetPosition(&point);
}

bool C_Button::IsMouseOver() const
{
    // Asks the backend now, so the answer can differ from the state kept by the last Update.
    return C_UiBackend::Get().IsMouseOver(*this);
}

void C_Button::ShowCell(int cell)
{
    if (sprite) sprite->SetFrame(cell);
}

void C_Button::Update()
{
    C_UiBackend& ui = C_UiBackend::Get();
    const C_Vector2 at = GetPosition();
    // Offered before the hover test, so the pad can reach a button the mouse is not on. The size
    // is scaled to match the drawn picture.
    ui.OfferPadTarget(at.x, at.y, GetWidth() * scale.x, GetHeight() * scale.y);
    if (!ui.IsMouseOver(*this)) {
        state = kInputUp;
        ShowCell(0);
        labelColour = kLabelNormal;
    } else {
        state = ui.GetMouseButtonState(0);
        // Without a picture the label keeps its normal colour, though the state is still set.
        if (sprite) {
            if (state == kInputHeld || state == kInputReleased) {
                ShowCell(2);
                labelColour = kLabelPressed;
            } else {
                ShowCell(1);
                labelColour = kLabelHover;
            }
        }
    }
    // Comes last to override the hover look; the state is untouched, so a forced look is never a
    // click.
    if (forcePressed && sprite) {
        ShowCell(2);
        labelColour = kLabelPressed;
    }
}

void C_Button::Draw()
{
    const C_Vector2 at = GetPosition();
    if (sprite) sprite->Render(at.x, at.y, scale.x, scale.y, 0xFFFFFFFF);
    if (!label.empty())
        C_UiBackend::Get().DrawString(at.x + labelOffsetX, at.y + labelOffsetY, 0, label, labelColour);
}
