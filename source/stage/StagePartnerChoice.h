#pragma once
// Stage screen 6, at the end of a play-through: the players, in slot order, each name the partner
// they want to end the game with. A human clicks one of six candidates (the affection shown as
// hearts) and confirms on the shared confirmation board; a computer takes the candidate it likes
// best at once. Each choice goes to the stage as a candidate number 1-12.
#include "stage/StageSubScreen.h"

#include <cstdint>
#include <memory>

class C_Button;
class C_UiTemplateSprite;

class C_StagePartnerChoice : public C_StageSubScreen
{
public:
    static constexpr int kCandidates = 6;
    static constexpr int kNone = 100;

    C_StagePartnerChoice();
    ~C_StagePartnerChoice() override;

    void Start() override;
    int Update() override;
    bool IsDone() const override { return done; }
    void Draw() override;

    bool IsChoosing() const { return choosing; }
    int GetCurrentSlot() const { return currentSlot; }
    int GetHovered() const { return hovered; }
    // The stored number of candidate i (0-5) for a member of `kind`.
    static int CandidateNumber(int i, int kind) { return kind == 1 ? i + 7 : i + 1; }
    // The hearts' animation for affection a > 0.
    static unsigned Hearts(int a) { return static_cast<unsigned>(a > 80 ? 4 : (a - 1) / 20); }

private:
    // The candidate the current slot likes best: the first with the highest affection above 0,
    // candidate 0 when none is above 0.
    int BestCandidate() const;
    // Whether a human may pick candidate i: one with affection above 0, or the best candidate when
    // there is none, so that a player who likes nobody can still leave the screen.
    bool IsChoosable(int i) const;
    void Choose(int candidate);
    void Advance();
    void SlideIn();

    bool done = false;
    bool choosing = true;
    int32_t playerCount = 0;
    int32_t currentSlot = 0;
    int32_t hovered = kNone;
    float startTime = 0.0f;
    float now = 0.0f;
    double backgroundX = 0, backgroundY = 0;
    std::unique_ptr<C_UiTemplateSprite> p_Background, p_Candidates, p_Highlight, p_Hearts;
    std::unique_ptr<C_Button> p_Buttons[kCandidates];
};
