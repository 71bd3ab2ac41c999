#pragma once
// Mini-game 6: a rock-paper-scissors duel. Two fighters, the first player on the left and the
// second (a human at the same keyboard or the computer) on the right, choose hands while a
// three-beat chant runs; the winner of the hands may then hit and the loser block. Both start with
// 10 health points. The result is 1 when the first player has more health left, 2 when the second
// has, 0 for a draw.
#include "minigames/SmallGame.h"

#include "engine/GameObject2D.h"
#include "engine/ScanCodes.h"

#include <memory>

class C_SmallGame06 : public C_SmallGame
{
public:
    enum Pose
    {
        kStanding = 0,
        kShowing = 1,
        kHitting = 2,
        kBlocking = 3,
        kHurt = 4,
    };
    enum BoutState
    {
        kChoosing = 0,
        kShowingHands = 1,
        kReacting = 2,
        kPause = 3,
        kKnockOut = 4,
        kOver = 5,
    };
    enum Action
    {
        kNoAction = 0,
        kHit = 1,
        kBlock = 2,
    };

    // The winner of two hands (0 none, 1 to 3): 1, 2, or 0 for a draw.
    static int HandWinner(int hand1, int hand2);

    C_SmallGame06();
    ~C_SmallGame06() override;
    // Each player's controller (the first one the left fighter's, the second the right's): the
    // d-pad's left, up and right choose the three hands, A hits, B blocks.
    const C_PadLayout& PadLayout() const override { return DuelLayout(); }
    static const C_PadLayout& DuelLayout();
    // First player: Z, X, C choose the hands, W hits, Q blocks. Second player: ",", ".", "/" and
    // O, P.
    static constexpr int kHandKeys[2][3] = {{kKeyZ, kKeyX, kKeyC}, {kKeyComma, kKeyPeriod, kKeySlash}};
    static constexpr int kHitKeys[2] = {kKeyW, kKeyO};
    static constexpr int kBlockKeys[2] = {kKeyQ, kKeyP};

    void Load();
    int GetResult() const override { return result; }
    void SetAgainstComputer(bool on) override { againstComputer = on ? 1 : 0; }
    void UpdateBout();
    void ResolveHands();
    void ResolveAttack();
    void LoseHealth(int player, int amount);
    void DecideResult();

    bool IsAgainstComputer() const { return againstComputer != 0; }
    int GetBoutState() const { return boutState; }
    int GetBoutWinner() const { return boutWinner; }
    int GetHand(int player) const { return player == 1 ? hand1 : hand2; }
    int GetAction(int player) const { return player == 1 ? action1 : action2; }
    int GetPose(int player) const { return player == 1 ? pose1 : pose2; }
    uint32_t GetHealth(int player) const { return player == 1 ? health1 : health2; }
    float GetComputerDelay() const { return computerDelay; }
    unsigned GetResultBannerAnimation() const;

protected:
    void OnPlayStart() override;
    bool UpdatePlay() override;
    void EndPlay() override;
    void UpdateResult() override;
    void RenderPlay() override;
    void DrawResult() override;

private:
    struct Fighter
    {
        std::unique_ptr<C_SmallGameSprite> standing, showing, hand, hitting, hurt, blocking;
        C_SmallGameSprite& ForPose(int pose) const;
    };
    void SetPose(int player, int pose);
    void GlideFighter(int player);
    void DrawFighters();

    float computerDelay = 0;
    uint8_t againstComputer = 1;
    float boutTimeStart = 0;
    int32_t pose1 = kStanding;
    int32_t pose2 = kStanding;
    int32_t boutState = kChoosing;
    int32_t result = 1000;
    std::unique_ptr<C_SmallGameSprite> piece007, timeDigits, keyHints, keyHints1, keyHints2, healthBar1,
        healthBar2, zoomChant, standingChant, resultBanner, namePlates;
    Fighter fighter1, fighter2;
    C_Vector2 chantPosition{305, 245};
    float chantScale = 1.0f;
    int32_t chantAlpha = 0;
    C_Vector2 fighter1Position{0, 205};
    C_Vector2 fighter2Position{460, 205};
    int32_t hand1 = 0;
    int32_t hand2 = 0;
    int32_t action1 = kNoAction;
    int32_t action2 = kNoAction;
    float poseTime1 = 0;
    float poseTime2 = 0;
    C_Vector2 fighter1Base{0, 205};
    C_Vector2 fighter2Base{460, 205};
    uint32_t health1 = 10;
    uint32_t health2 = 10;
    int32_t boutWinner = 0;
};
