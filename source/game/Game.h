#pragma once
// The one application object: it owns the framework singletons and the whole world state of a
// play-through. The framework side (construction, the frame, teardown) lives in Game.cpp; the world
// side (records, flags, scripts, loaders, rules) in source/world/.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class C_FontDrawer;
class C_TemplateRegistry;
class C_SmallGameHost;
class C_ScreenOverlays;

// ---- world types (source/world/) ----
// The world's records and state; C_Game is the world of the running program.
#include "world/GameWorld.h"

#include "engine/GameFrame.h"

#include <optional>

// ---- end of world types ----

class C_YesNoBox;
class C_ControlsPage;

class C_Game : public C_GameWorld, public C_GameFrame
{
public:
    // `fullscreen`: the command line's choice of the window's mode, for this run only.
    explicit C_Game(std::optional<bool> fullscreen = std::nullopt);
    ~C_Game();
    C_Game(const C_Game&) = delete;
    C_Game& operator=(const C_Game&) = delete;

    static C_Game* GetInstance();

    // ---- framework side (source/game/Game.cpp) ----
    void Tick();
    void ReleaseAll();
    // The destructor's steps; also run when construction fails part-way.
    void Teardown();

    // Framework fields, in the order of the original object; the audio manager, the escape flag
    // and the typed text are C_GameFrame's, which the engine and the screens reach.
    C_FontDrawer* p_FontDrawer = nullptr;
    C_TemplateRegistry* p_TemplateRegistry = nullptr;
    C_SmallGameHost* p_SmallGameHost = nullptr;
    C_ScreenOverlays* p_ScreenOverlays = nullptr;
    uint8_t archiveFlag = 0;
    // ---- end of framework side ----

    // The town map's walkable cells, read by LoadData: the world's map link (p_MapLink).
    std::unique_ptr<C_MapLink> p_TownMap;

    // The question a window closed during a play-through asks first (the in-game quit's); while it
    // is open the game stands still under it.
    std::unique_ptr<C_YesNoBox> p_CloseQuestion;
    // Whether a close now asks (and opens the question): during the new-game setup and the game
    // itself; at the title and in the videos a close ends the program at once.
    bool AskBeforeClosing();
    void TickCloseQuestion();

    // The page of the controls of the screen at hand (F1, or the controller's Back held), over the
    // screen, which waits under it as under the question; closed with F1, Escape (B), the right
    // button or Back, it stays until what closed it is let go, so that the screen does not take
    // the release as its own.
    std::unique_ptr<C_ControlsPage> p_ControlsPage;
    bool controlsPageClosing = false;
    // Opens the page when this poll asks for it and the screen at hand has one.
    bool OpenControlsPage();
    void TickControlsPage();

    // ---- world side (source/world/): operations ----
    // Everything else of the world side is inherited from C_GameWorld (source/world/GameWorld.h).
    // Fetches the shared managers, clears the typed text, then loads the world from the working
    // folder; returns 1 when the settings file was read.
    int LoadData();

    // ---- end of world operations ----

    // ---- world side (source/world/): fields ----

    // ---- end of world fields ----
};
