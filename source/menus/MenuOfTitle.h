#pragma once
// The title screen (state 3): New game, Load, Gallery and Quit over the title music. It hosts
// the load-only system menu and the gallery in its place while one of them is open.
#include "engine/GameState.h"
#include "menus/LoadOnlyMenu.h"
#include "stage/MenuKit.h"

#include <array>
#include <cstdint>
#include <memory>

class C_MenuOfGallery;

class C_MenuOfTitle : public C_GameState
{
public:
    static constexpr const char* kMusic = "3001.mp3";

    C_MenuOfTitle();
    ~C_MenuOfTitle() override;

    void Update() override;
    void Draw() override;

    int GetHovered() const { return hovered; }
    bool IsSystemMenuOpen() const { return systemMenu != nullptr; }
    bool IsGalleryOpen() const { return gallery != nullptr; }

private:
    void Choose(int option);

    int32_t hovered = -1;
    C_HitMap hitMap;
    menu::Sheet background;
    std::array<menu::Sheet, 4> highlights;
    std::unique_ptr<C_TitleSubScreen> systemMenu;
    std::unique_ptr<C_MenuOfGallery> gallery;
};
