#pragma once
// Base of the on-screen objects with a position and a size of their own. The position is kept in a
// world frame whose y axis points up (the bottom-left corner, measured from the screen's bottom
// edge); the setters and getters speak screen pixels (y down, the top-left corner or the centre).
#include "engine/Vector2.h"

#include <string>

class C_GameObject2D
{
public:
    C_GameObject2D() = default;
    C_GameObject2D(const C_GameObject2D&) = default;
    C_GameObject2D& operator=(const C_GameObject2D&) = default;
    virtual ~C_GameObject2D() = default;

    virtual void Reserved() {}
    virtual void Update() {}
    virtual void Draw() {}
    virtual void ReservedWithArgument(int) {}

    const C_Vector2& GetScale() const { return scale; }

    void SetWidth(const double* value) { width = *value; }
    double GetWidth() const { return width; }
    void SetHeight(const double* value) { height = *value; }
    double GetHeight() const { return height; }

    void SetVelocity(const C_Vector2* value) { velocity = *value; }
    const C_Vector2& GetVelocity() const { return velocity; }

    // Top-left corner on the screen.
    void SetPosition(const C_Vector2* screen);
    C_Vector2 GetPosition() const;
    // Centre on the screen.
    void SetCenter(const C_Vector2* screen);
    C_Vector2 GetCenter() const;

    // Bottom-left corner in the world frame (y up).
    const C_Vector2& GetWorldPosition() const { return position; }

    const std::string& GetName() const { return name; }
    void SetName(const std::string& value) { name = value; }

    // The screen's top-left corner in the world frame: the height of the 800 x 600 screen.
    static constexpr double kOriginX = 0.0;
    static constexpr double kOriginY = 600.0;

protected:
    C_Vector2 position;
    C_Vector2 scale{1.0, 1.0};
    double width = 0.0;
    double height = 0.0;
    C_Vector2 velocity;
    std::string name;
};
