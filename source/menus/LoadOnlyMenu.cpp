#include "menus/LoadOnlyMenu.h"

#include "menus/MenuHost.h"

#include <utility>

namespace {
std::function<std::unique_ptr<C_TitleSubScreen>()> s_TestMenu;
}

std::unique_ptr<C_TitleSubScreen> OpenLoadOnlySystemMenu()
{
    if (s_TestMenu) return s_TestMenu();
    // Waits for the system menu: it will be made here with its load-only flag set.
    C_MenuHost::Get().ConsoleLine("C_MenuOfTitle: the load screen is not available yet");
    return nullptr;
}

void SetLoadOnlyMenuForTest(std::function<std::unique_ptr<C_TitleSubScreen>()> open)
{
    s_TestMenu = std::move(open);
}
