#pragma once
// Stage screen 1: a highlight jumps at random over the 18 places of a 3 x 6 grid drawn on the
// stage's background, ticking and slowing down, and stops after four seconds on the place that
// becomes the board's destination. Never twice in a row on the same place.
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>

class C_UiTemplateSprite;

class C_StageRoulette : public C_StageSubScreen
{
public:
    static constexpr int kPlaces = 18;
    static constexpr const char* kTick = "8011.wav";

    C_StageRoulette();
    ~C_StageRoulette() override;

    void Start() override;
    int Update() override;
    bool IsDone() const override { return done; }
    void Draw() override;
    // The place picked, 1-18.
    int GetResult() const override { return cell + 1; }

    int GetCell() const { return cell; }
    double GetX() const { return x; }
    double GetY() const { return y; }
    // Where the highlight of place i stands.
    static double PlaceX(int i) { return 69 + 108 * (i % 3); }
    static double PlaceY(int i) { return 51 + 84 * (i / 3); }

private:
    void Show(int place);

    bool done = false;
    int32_t cell = 0;
    float startTime = 0.0f;
    float now = 0.0f;
    float lastJump = 0.0f;
    float jumpInterval = 0.05f;
    float spinTime = 3.0f;
    double x = 69, y = 51;
    std::unique_ptr<C_UiTemplateSprite> p_Highlight;
};
