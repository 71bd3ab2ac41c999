#pragma once
// Mini-game 3: spot the five differences between two versions of one of 61 pictures standing side
// by side. Each difference found on the right picture scores 20 points. The result is the score.
#include "minigames/SmallGamePicture.h"

class C_SmallGame03 : public C_SmallGamePicture
{
public:
    static constexpr int kPictures = 61;
    static constexpr int kDifferences = 5;

    C_SmallGame03();
    ~C_SmallGame03() override;

    void Load();

    const C_Vector2& GetLeftPosition() const { return leftPosition; }
    const C_Vector2& GetRightPosition() const { return rightPosition; }

protected:
    void OnBannerFrame() override;
    void OnPlayStart() override;
    bool UpdatePlay() override;
    void DrawBackground() override;
    void RenderPlay() override;

private:
    std::unique_ptr<C_SmallGameSprite> left;
    std::unique_ptr<C_SmallGameSprite> right;
    std::unique_ptr<C_SmallGameSprite> foundIcon;
    C_Vector2 leftPosition{-400, 0};
    C_Vector2 rightPosition{800, 0};
};
