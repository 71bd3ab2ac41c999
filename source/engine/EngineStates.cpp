/*
 * Runs the start-up and credits videos, a small state that only reads keys, and the quit request.
 * A state does not switch to the next one itself: it calls Request, which hands an id to the model
 * when one exists. Both video states take -1 from the player's Update as the end of a video.
 */
#include "engine/EngineStates.h"

#include "engine/Console.h"
#include "engine/Controller.h"
#include "engine/InputState.h"
#include "engine/Model.h"
#include "engine/ScanCodes.h"
#include "engine/StateIds.h"
#include "engine/Timer.h"
#include "engine/VideoPlayer.h"
#include "engine/View.h"

#include "platform/Window.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

void CloseConsole()
{
    if (C_Console* console = C_Console::GetInstance()) console->SetOpen(false);
}

// What states 1, 2 and 6 set up first: the view's clear, black, no joystick, the console closed.
void SetUpEngineState(bool clear)
{
    if (C_View* view = C_View::GetInstance()) {
        view->SetClearEnabled(clear);
        view->SetClearColor(kOpaqueBlack);
    }
    if (C_Controller* controller = C_Controller::GetInstance()) controller->SetJoystickEnabled(false);
    CloseConsole();
}

void Request(int id)
{
    if (C_Model* model = C_Model::GetInstance()) model->ChangeState(id);
}

// Without a controller every key counts as not pressed.
bool Pressed(int key)
{
    C_Controller* controller = C_Controller::GetInstance();
    return controller && controller->GetKeyState(key) == kInputPressed;
}

} // namespace

// ---- C_Menu ----

C_Menu::C_Menu()
{
    SetUpEngineState(false);
}

C_Menu::~C_Menu()
{
    CloseConsole();
}

void C_Menu::HandleInput()
{
    if (Pressed(kKeyEscape)) Request(kStateQuit);
    if (Pressed(kKeyU))
        if (C_Console* console = C_Console::GetInstance()) console->SetNoRender(true);
}

// ---- C_AviState ----

C_AviState::C_AviState()
{
    SetUpEngineState(true);
}

C_AviState::~C_AviState()
{
    p_Player.reset();
    CloseConsole();
}

void C_AviState::Update()
{
    // The videos go through a cycle: one update creates and opens the player, later ones advance
    // it, and the one that gets -1 frees it, so the next video opens only on the following call.
    if (!playing) {
        p_Player = std::make_unique<C_VideoPlayer>();
        p_Player->Open(kVideos[stage], true); // a video that cannot be opened ends at its first update
        playing = 1;
        return;
    }
    if (p_Player->Update() != -1) return;
    p_Player.reset();
    playing = 0;
    // stage runs 0, 1, 2, 3 and stays at 3, the last index of kVideos, where the title is
    // requested instead.
    if (stage < 3)
        ++stage;
    else
        Request(kStateTitle);
}

void C_AviState::Draw()
{
    // Between two videos there is no player, so nothing is drawn.
    if (p_Player && playing) p_Player->Draw();
}

// ---- C_AviEndState ----

C_AviEndState::C_AviEndState() : p_Player(std::make_unique<C_VideoPlayer>())
{
    SetUpEngineState(true);
}

C_AviEndState::~C_AviEndState()
{
    p_Player.reset();
    CloseConsole();
}

void C_AviEndState::HandleInput()
{
    // Later input calls stop here, so the video is not opened again.
    if (started) return;
    p_Player->Open(kVideo, true);
    // The time spent opening the file counts before the video's first frame.
    if (C_Timer* timer = C_Timer::Get()) timer->Update();
    started = 1;
}

void C_AviEndState::Update()
{
    if (p_Player->Update() == -1) Request(kStateTitle);
}

void C_AviEndState::Draw()
{
    p_Player->Draw();
}

// ---- C_Quit ----

C_Quit::C_Quit()
{
    tag = kStateQuit;
    plat::PostQuit();
}
