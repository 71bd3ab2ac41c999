#pragma once
// The standing picture of one character on the scenario stage ("NPC_BD_%04d.txt"): it enters at
// one of three stand spots, moves between them and leaves, each motion a slide at 800 pixels a
// second, a one-second fade or an instant change, played out over frames on the game clock.
#include "Ui/UiBackend.h"

#include <cstdint>
#include <memory>
#include <string>

class C_StagePortrait
{
public:
    enum State
    {
        kHidden = 0,
        kEntering = 1,
        kShown = 2,
        kMoving = 3,
        kExiting = 4,
    };
    // Motions, the same numbers for entering and leaving.
    enum Motion
    {
        kSlideOffScreen = 0, // from or to the off-screen spot on the left
        kSlideRight = 1,     // from or to the right outside spot
        kFade = 2,           // alpha 0 to 255 or back in one second, without moving
        kAtOnce = 3,
    };
    static constexpr double kSecondsPerPixel = 0.00125;

    struct Point
    {
        double x = 0.0;
        double y = 0.0;
    };

    explicit C_StagePortrait(uint32_t id);
    ~C_StagePortrait();
    C_StagePortrait(const C_StagePortrait&) = delete;
    C_StagePortrait& operator=(const C_StagePortrait&) = delete;

    // The template key of a character's portrait.
    static std::string KeyOf(uint32_t id);

    // Spots of the character's column, at the off-screen spot, hidden; loads the picture.
    void Init();
    void Load(uint32_t id);
    void SetEnterMotion(int m) { enterMotion = m; }
    void SetExitMotion(int m) { exitMotion = m; }
    void SetMoveMotion(int m) { moveMotion = m; }
    // Pose or expression; an index the picture does not have is ignored.
    void SetAnimation(int i);
    // Each starts a motion; Enter only while hidden, Exit and MoveTo only while shown.
    void Enter(int spot);
    void Exit(int where);
    void MoveTo(int spot);
    void SetState(int s);
    void Update();
    void Draw();
    void ReleaseSprite() { sprite.reset(); }

    uint32_t GetId() const { return id; }
    int GetState() const { return state; }
    // Hidden or shown: no motion is playing.
    bool IsSettled() const { return state == kHidden || state == kShown; }
    Point GetPosition() const { return position; }
    Point GetStart() const { return start; }
    Point GetTarget() const { return target; }
    float GetAlpha() const { return alpha; }
    float GetDuration() const { return duration; }

private:
    // The stand spot of a spot number 0-2.
    const Point& Spot(int spot) const;
    static float SlideTime(const Point& from, const Point& to);

    uint32_t id;
    Point position;
    Point stand0;
    Point stand2;
    Point stand1;
    Point offScreen;
    Point rightOutside{800, 0};
    Point target;
    Point start;
    float alpha = 255.0f;
    float now = 0.0f;
    float startTime = 0.0f;
    float duration = 1.0f;
    int32_t state = kHidden;
    int32_t enterMotion = 0;
    int32_t exitMotion = 0;
    // Set (always to 0) when the stage moves the portrait; a move always slides, so nothing reads it.
    int32_t moveMotion = 0;
    std::unique_ptr<C_UiTemplateSprite> sprite;
};
