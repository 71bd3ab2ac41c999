/*
 * Runs the title screen as a small dispatcher. While the system menu or the gallery exists, it
 * receives the whole frame in Update and Draw, and the title's own options rest until it reports a
 * non-zero result and is destroyed. Otherwise the hit map gives a region under the mouse, which
 * becomes the hovered option and, on a press, the argument of Choose. The title music is unloaded
 * on the two ways into the game, a new game and a loaded save.
 */
#include "menus/MenuOfTitle.h"

#include "Ui/MenuHost.h"
#include "menus/MenuOfGallery.h"

#include "Ui/MouseCursor.h"
#include "engine/StateIds.h"
#include "world/GameWorld.h"

#include <string>

using namespace menu;

C_MenuOfTitle::C_MenuOfTitle() : background(MakeSheet("MNU_0_0.txt"))
{
    C_MenuHost& host = C_MenuHost::Get();
    host.SetConsoleNoRender(false);
    host.SetViewClearEnabled(true);
    for (int i = 0; i < 4; ++i)
        highlights[static_cast<size_t>(i)] = MakeSheet("MNU_0_" + std::to_string(i + 1) + ".txt");
    LoadHitMap(hitMap, 0, "Testhit");
    host.StopAllMusic();
    host.LoadMusic(kMusic, true);
    host.PlayMusic(kMusic);
    // Every later screen finds the menu sounds loaded.
    for (const char* sound : kSounds) host.LoadSound(sound);
}

// Defined here, where C_MenuOfGallery is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
C_MenuOfTitle::~C_MenuOfTitle() = default;

void C_MenuOfTitle::Update()
{
    const int x = Ui().GetMouseX();
    const int y = Ui().GetMouseY();
    hovered = -1;
    SetCursor(0);
    C_MenuHost& host = C_MenuHost::Get();

    if (systemMenu) {
        const int result = systemMenu->Update();
        if (result == 0) return;
        systemMenu.reset();
        if (result == 999) {
            // A save was loaded: into the game without the setup, keeping the pawns the load restored.
            if (C_GameWorld* world = World()) {
                world->SetFlag(4, 1, 0);
                world->duelOpponent = C_GameWorld::kFromSave;
            }
            host.StopMusic(kMusic);
            host.UnloadMusic(kMusic);
            host.RequestState(kStateBoard);
        }
        // The frame ends even when the menu has just closed, so the click that closed it is not
        // also tested against the title's regions.
        return;
    }
    if (gallery) {
        if (gallery->Update() != 0) gallery.reset();
        return;
    }

    OfferPadTargets(hitMap, 0, 0);
    const int region = hitMap.GetRegion(x, y);
    // Regions count from 1 and options from 0: region 2 gives hovered 1, which lights MNU_0_2.txt
    // and makes Choose open the load menu.
    if (region < 1 || region > 4) return;
    hovered = region - 1;
    SetCursor(1);
    if (Pressed()) {
        Play(kConfirm);
        Choose(hovered);
    }
}

void C_MenuOfTitle::Choose(int option)
{
    C_MenuHost& host = C_MenuHost::Get();
    switch (option) {
    case 0:
        host.StopMusic(kMusic);
        host.UnloadMusic(kMusic);
        host.ShowLoading();
        host.RequestState(kStateSetup);
        break;
    case 1:
        // The world's destination is still set as the system menu has always found it; the
        // load-only form itself is chosen by the opener.
        if (C_GameWorld* world = World()) world->destination = -1;
        systemMenu = OpenLoadOnlySystemMenu();
        break;
    case 2:
        gallery = std::make_unique<C_MenuOfGallery>();
        break;
    case 3:
        host.RequestState(kStateQuit);
        break;
    }
}

void C_MenuOfTitle::Draw()
{
    if (systemMenu)
        systemMenu->Draw();
    else if (gallery)
        gallery->Draw();
    else {
        background->Draw(0, 0);
        if (hovered >= 0) highlights[static_cast<size_t>(hovered)]->Draw(0, 0);
    }
    C_MouseCursor::GetInstance()->Draw();
}
