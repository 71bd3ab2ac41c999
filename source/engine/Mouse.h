#pragma once
// The system mouse, read once a frame by the controller. The device reports the system pointer's
// movement since the last poll (where it is in the window, mapped to the screen, less where it was);
// the position is its sum, kept on the 800 x 600 screen (0 to 800 and 0 to 600, both bounds
// included), starting at the screen's centre, and so always where the pointer is. Two states
// (this poll and the one before) give each button its input state code.
#include "engine/InputState.h"
#include "engine/Vector2.h"

#include "platform/Input.h"

#include <cstdint>

class C_Sprite;
class C_GameObject2D;

class C_Mouse
{
public:
    // Needs the controller's input system (plat::OpenInput); throws Error otherwise.
    C_Mouse();
    ~C_Mouse();
    C_Mouse(const C_Mouse&) = delete;
    C_Mouse& operator=(const C_Mouse&) = delete;

    static C_Mouse* GetInstance();

    // Reads the mouse (nothing while the application is inactive); a failed read keeps the last
    // state current, silently. True when a new state was read.
    bool Poll();

    // Holds the buttons down (non-zero bytes) in the state just read as well: the game
    // controllers' buttons.
    void HoldAlso(const uint8_t (&buttons)[plat::kMouseButtonCount]);

    // The input state code of button `button` (0 left, 1 right, 2 middle, up to 7).
    int GetButtonState(int button) const;

    // The wheel's turn read by this frame's poll, in steps of plat::kWheelDelta a notch (positive
    // away from the user).
    int GetWheelTurn() const { return wheelTurn; }
    // This frame's position; the next poll moves on from a position set here.
    int GetX() const { return states[currentIndex].x; }
    int GetY() const { return states[currentIndex].y; }
    // Replaces this frame's position (whole pixels: the point is truncated) and moves the system
    // pointer there.
    void SetPosition(const C_Vector2* position);

    // Whether this frame's position lies in `object`'s screen rectangle (left and top edges inside,
    // right and bottom edges outside).
    bool IsOver(const C_GameObject2D& object) const;

    // The cursor picture chosen through the controller (not owned; not drawn by the mouse).
    void SetCursor(C_Sprite* sprite, int hotspotX, int hotspotY);
    C_Sprite* GetCursorSprite() const { return p_CursorSprite; }

    // Active application: hides the system cursor and acquires the mouse; inactive: shows the
    // system cursor and releases the mouse.
    static void SetAcquired();

private:
    C_Sprite* p_CursorSprite = nullptr;
    int32_t cursorHotspotX = 0;
    int32_t cursorHotspotY = 0;
    bool device = false;
    int32_t currentIndex = 0;
    int32_t wheelTurn = 0;
    plat::MouseState states[2];
};

// The mouse-over rule: left <= mx < left + width * scaleX, top <= my < top + height * scaleY.
bool IsPointInScaledRect(double mx, double my, double left, double top, double width, double height,
                         double scaleX, double scaleY);
