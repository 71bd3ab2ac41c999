#pragma once
// Stage screen 8, in the ending: the current member's hairstyle on a panel that waits a second
// beyond the right edge, slides in, holds and slides out to the left, four seconds in all.
#include "stage/StageSubScreen.h"

#include <memory>
#include <string>

class C_UiTemplateSprite;

class C_StageHairstyle : public C_StageSubScreen
{
public:
    static constexpr const char* kSound = "5049.wav";

    C_StageHairstyle();
    ~C_StageHairstyle() override;

    void Start() override;
    int Update() override;
    bool IsDone() const override { return done; }
    void Draw() override;

    double GetPanelX() const { return panelX; }
    const std::string& GetPanelKey() const { return panelKey; }
    const std::string& GetHairKey() const { return hairKey; }

private:
    bool done = false;
    float startTime = 0.0f;
    float now = 0.0f;
    double backgroundX = 0, backgroundY = 44;
    double panelX = 800, panelY = 44;
    double hairX = 0, hairY = 0;
    std::string panelKey, hairKey;
    std::unique_ptr<C_UiTemplateSprite> p_Background, p_Panel, p_Hair;
};
