#pragma once
// Mini-game 2: find ten items hidden in one of five pictures. Each newly found item scores 10
// points and flies down into a row at the bottom of the screen. The result is the score.
#include "minigames/SmallGamePicture.h"

class C_SmallGame02 : public C_SmallGamePicture
{
public:
    static constexpr int kPictures = 5;
    static constexpr int kItems = 10;

    C_SmallGame02();
    ~C_SmallGame02() override;

    void Load();
    // Where the find of region r comes to rest in the bottom row.
    static C_Vector2 SlotOf(int r);

protected:
    bool UpdatePlay() override;
    void DrawBackground() override;
    void DrawInstructionsExtra() override;
    void RenderPlay() override;

private:
    void UpdateFinds();

    std::unique_ptr<C_SmallGameSprite> pictureSprite;
    std::unique_ptr<C_SmallGameSprite> hint;
    std::vector<std::unique_ptr<C_SmallGameSprite>> itemSprites;
};
