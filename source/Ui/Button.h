#pragma once
// The push button: a picture of three cells side by side (normal, hover, pressed) that follows the
// left mouse button, or an invisible click area without picture. The owner reads the mouse state
// code of the last update; 3 (pressed this frame over the button) is a click.
#include "UiBackend.h"
#include "engine/GameObject2D.h"
#include "engine/InputState.h"

#include <cstdint>
#include <memory>
#include <string>

class C_Button : public C_GameObject2D
{
public:
    static constexpr uint32_t kLabelNormal = 0xFFFFFFFF;
    static constexpr uint32_t kLabelHover = 0xFF00FF00;
    static constexpr uint32_t kLabelPressed = 0xFFFF0000;

    // An invisible click area of that size.
    C_Button(double width, double height);
    // A button on a three-cell picture ("menu02/yes-3-3-1.tga"), one cell wide and high.
    explicit C_Button(const std::string& picturePath);
    ~C_Button() override;

    void Update() override;
    void Draw() override;

    int GetState() const { return state; }
    void ResetState() { state = kInputUp; }
    bool IsMouseOver() const;

    uint32_t GetLabelColour() const { return labelColour; }
    void SetLabel(const std::string& text) { label = text; }
    void SetLabelOffset(double x, double y);
    void SetForcePressed(bool flag) { forcePressed = flag ? 1 : 0; }
    void SetPosition(double x, double y);

private:
    void ShowCell(int cell);

    double labelOffsetX = 0.0;
    double labelOffsetY = 0.0;
    uint32_t labelColour = kLabelNormal;
    std::unique_ptr<C_UiPicture> sprite;
    int32_t state = kInputUp;
    uint8_t forcePressed = 0;
    std::string label;
};
