/*
 * Opens the system menu, built with true, as a title sub-screen through a thin forwarding wrapper,
 * unless a replacement maker has been set.
 */
#include "menus/LoadOnlyMenu.h"

#include "menus/MenuOfSystem.h"

#include <utility>

namespace {

std::function<std::unique_ptr<C_TitleSubScreen>()> s_TestMenu;

class C_LoadOnlySystemMenu final : public C_TitleSubScreen
{
public:
    int Update() override { return menu.Update(); }
    void Draw() override { menu.Draw(); }

private:
    C_MenuOfSystem menu{true};
};

} // namespace

std::unique_ptr<C_TitleSubScreen> OpenLoadOnlySystemMenu()
{
    // An empty function tests false, so setting one brings the real menu back.
    if (s_TestMenu) return s_TestMenu();
    return std::make_unique<C_LoadOnlySystemMenu>();
}

void SetLoadOnlyMenuForTest(std::function<std::unique_ptr<C_TitleSubScreen>()> open)
{
    s_TestMenu = std::move(open);
}
