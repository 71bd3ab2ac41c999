#pragma once
// A sprite thrown along a path: from a launch point with an initial velocity under a constant
// acceleration, growing from a small scale to full size in its first second, and switching itself
// off when it leaves its bounding rectangle. The catching game keeps a pool of them.
#include "engine/GameObject2D.h"

#include <cstdint>
#include <memory>
#include <string>

class C_SmallGameSprite;

class C_MovableObject : public C_GameObject2D
{
public:
    explicit C_MovableObject(const std::string& key);
    ~C_MovableObject() override;
    C_MovableObject(const C_MovableObject&) = delete;
    C_MovableObject& operator=(const C_MovableObject&) = delete;

    void Init();
    void SetStartPosition(const C_Vector2* point);
    // x minimum, y minimum, x maximum, y maximum.
    void SetBounds(const int32_t* bounds);
    void Launch();
    void Stop();
    void Update() override;
    void Render();

    void SetAcceleration(const C_Vector2& a) { acceleration = a; }
    bool IsActive() const { return active != 0; }
    float GetStartTime() const { return startTime; }
    const C_Vector2& GetCurrentScale() const { return currentScale; }
    int32_t GetKind() const { return kind; }
    void SetKind(int32_t k) { kind = k; }
    C_SmallGameSprite& GetSprite() { return *sprite; }

private:
    // Velocity is the base part's: pixels per second, a positive y throws upward on the screen
    // and a positive x moves left.
    C_Vector2 acceleration{0, 9.80665};
    uint8_t active = 0;
    float now = 0;
    float startTime = 0;
    float growTime = 1.0f;
    C_Vector2 currentScale{0.1, 0.1};
    int32_t kind = 0;
    std::unique_ptr<C_SmallGameSprite> sprite;
    int32_t flying = 0;
    C_Vector2 launchPoint;
    C_Vector2 currentPoint;
    int32_t bounds[4] = {0, 0, 0, 0};
};
