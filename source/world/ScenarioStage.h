#pragma once
// The screen on which event scripts play: background, tint, fades, shake, portraits, pictures,
// caption, the dialogue box and the eight sub-screens. One instance, created on first use by the
// in-game state when it shows scripts and deleted by it on the way back to the board; while it
// exists it is the world's stage link.
#include "world/WorldLinks.h"

#include <string>

class C_ScenarioStage : public C_StageLink
{
public:
    // The stage, created when there is none.
    static C_ScenarioStage* GetInstance();
    // The stage if one exists, else null.
    static C_ScenarioStage* PeekInstance();

    ~C_ScenarioStage() override;
    C_ScenarioStage(const C_ScenarioStage&) = delete;
    C_ScenarioStage& operator=(const C_ScenarioStage&) = delete;

    // One frame, called by the in-game state.
    void Update();
    void Draw();

    bool IsReady() const override;
    int GetResult() const override;
    int GetChoice() const override;
    int GetRouletteResult() const override;
    std::string GetResultsText() const override;
    void SetPartnerChoice(int slot, int n) override;
    int GetPartnerChoice(int slot) const override;

    void SetBackgroundTint(int red, int green, int blue, int alpha) override;
    void Fade(int red, int green, int blue, int targetAlpha, int milliseconds) override;
    void ShowBackground(int n) override;
    void HideBackground() override;
    void ShowPatternBackground(bool on) override;
    void Shake(int strength) override;
    void ShowEventPicture(int n, bool on) override;
    void ShowEndingPicture(int n, bool on) override;
    void FadeEndingPicture(int n, bool in) override;
    void ShowCaption(float x, float y, int milliseconds, const std::string& text) override;
    void Say(int face, const std::string& speaker, const std::string& text, float seconds) override;
    void AskChoice(int n, const std::string& text) override;
    void SetDialogInputLocked(bool on) override;
    void ShowPortrait(int id, int animation, int motion, int spot) override;
    void HidePortrait(int id, int motion) override;
    void MovePortrait(int id, int spot) override;
    void SetPortraitAnimation(int id, int animation) override;

    void OpenRoulette() override;
    void OpenBonus() override;
    void OpenResultsVariant0() override;
    void OpenResultsVariant1() override;
    void OpenResultsVariant2() override;
    void OpenGift(int characterId) override;
    void OpenShop() override;
    void OpenPartnerChoice() override;
    void OpenProfile() override;
    void OpenHairstyle() override;
    void NextChoiceScene() override;
    void NextEndingScene() override;

private:
    C_ScenarioStage();
};
