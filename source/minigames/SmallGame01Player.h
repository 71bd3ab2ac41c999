#pragma once
// The player figure of the catching game: walks left and right along the bottom of the screen,
// catches the thrown items (or is stunned by the fifth kind for 3 s), and draws the time, score and
// direction panels with the rising score pop-ups.
#include "engine/GameObject2D.h"

#include <cstdint>
#include <memory>

class C_SmallGameSprite;

class C_SmallGame01_Player : public C_GameObject2D
{
public:
    enum MoveState
    {
        kStanding = 0,
        kWalkingLeft = 1,
        kWalkingRight = 2,
        kStunned = 3,
    };

    struct Popup
    {
        uint8_t active = 0;
        float startTime = 0;
        C_Vector2 position;
        C_Vector2 basePosition;
        int32_t alpha = 0;
        int32_t kind = 0;
    };

    static constexpr int kPopups = 5;
    // Points for item kinds 0 to 3.
    static constexpr int kPoints[4] = {5, 10, 50, 100};

    C_SmallGame01_Player();
    ~C_SmallGame01_Player() override;

    void Load();
    void Start();
    void Update() override;
    void Render();
    void DrawScorePanel();
    void SetMoveState(int s);
    // False while stunned (the item flies on).
    bool Catch(int kind);

    int GetScore() const { return score; }
    int GetMoveState() const { return moveState; }
    const Popup& GetPopup(int i) const { return popups[i]; }
    C_SmallGameSprite& GetBody() { return *body; }

private:
    std::unique_ptr<C_SmallGameSprite> body;
    std::unique_ptr<C_SmallGameSprite> popup;
    std::unique_ptr<C_SmallGameSprite> directionPanel;
    std::unique_ptr<C_SmallGameSprite> timePanel;
    std::unique_ptr<C_SmallGameSprite> timeDigits;
    std::unique_ptr<C_SmallGameSprite> scorePanel;
    std::unique_ptr<C_SmallGameSprite> scoreDigits;
    std::unique_ptr<C_SmallGameSprite> drifting;
    std::unique_ptr<C_SmallGameSprite> decoration;
    uint8_t running = 0;
    uint8_t entryPending = 1;
    float now = 0;
    float stateTime = 0;
    float lastStep = 0;
    float catchTime = 0;
    float stunStart = 0;
    float playElapsed = 0;
    float playStart = 0;
    C_Vector2 directionPanelPosition{630, 600};
    C_Vector2 timePanelPosition{10, 600};
    C_Vector2 scorePanelPosition{10, 0};
    C_Vector2 driftPositions[5] = {{795, 80}, {600, 50}, {425, 100}, {220, 220}, {100, 100}};
    int32_t score = 0;
    Popup popups[kPopups];
    int32_t moveState = kStanding;
    float catchPoseTime = 1.0f;
    float entryTime = 0.3f;
};
