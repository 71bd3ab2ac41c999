#pragma once
// The title's Load: the system menu opened in its load-only form (an explicit flag of that menu,
// not a value of the world that a script could also leave behind). The title hosts it through this
// small interface, so that it needs nothing of the menu but its update and draw.
#include <functional>
#include <memory>

class C_TitleSubScreen
{
public:
    virtual ~C_TitleSubScreen() = default;
    // 0 while open; -1 closed without loading; 999 a save game was loaded.
    virtual int Update() = 0;
    virtual void Draw() = 0;
};

// Opens the load-only system menu.
std::unique_ptr<C_TitleSubScreen> OpenLoadOnlySystemMenu();

// Tests: what OpenLoadOnlySystemMenu makes instead (an empty function restores the game's own).
void SetLoadOnlyMenuForTest(std::function<std::unique_ptr<C_TitleSubScreen>()> open);
