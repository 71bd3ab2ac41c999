#pragma once
// Mini-game 1: catch the falling items. A thrower walks along the top of the screen and throws
// items into the air; the player walks left and right below and catches them. The result is the
// score.
#include "minigames/SmallGame.h"

#include <memory>

class C_SmallGame01_Player;
class C_SmallGame01_Thrower;

class C_SmallGame01 : public C_SmallGame
{
public:
    C_SmallGame01();
    ~C_SmallGame01() override;

    void Load();
    int GetResult() const override;

    C_SmallGame01_Player& GetPlayer() { return *player; }
    C_SmallGame01_Thrower& GetThrower() { return *thrower; }

protected:
    void OnPlayStart() override;
    bool UpdatePlay() override;
    void EndPlay() override;
    void RenderPlay() override;

private:
    std::unique_ptr<C_SmallGame01_Thrower> thrower;
    std::unique_ptr<C_SmallGame01_Player> player;
};
