#include "engine/Model.h"

#include "engine/Console.h"
#include "engine/Error.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Timer.h"
#include "engine/Utility.h"

namespace {
C_Model* g_model = nullptr;
std::vector<C_Model::Registration> g_gameStates;
std::vector<C_Model::Registration> g_testStates;
int g_firstState = 0;
std::function<void()> g_prepareFirstState;
} // namespace

C_Model::C_Model() : C_StateManager(kInitialState)
{
    // 2. one instance only
    if (g_model) throw Error("C_Model created twice");
    g_model = this;
    try {
        // 3. the frame-rate font ("KV_TERMINAL", 14)
        fpsFont = std::make_unique<C_Font>("KV_TERMINAL", 14);
        // 4. the global timer
        if (C_Timer::Get()) throw Error("C_Model(): global timer created twice");
        timer = new C_Timer();
        C_Timer::Install(timer);
        // 5. the states, in id order
        for (const Registration& r : g_testStates.empty() ? g_gameStates : g_testStates)
            RegisterState(r.first, r.second);
        // 6. the first state (a driver may ask for another, as a request of that state)
        if (g_firstState != 0) {
            if (g_prepareFirstState) g_prepareFirstState();
            ChangeState(g_firstState);
        }
        CreateRequestedState();
    } catch (...) {
        // The destructor does not run for a constructor that throws: undo what was done here.
        if (C_Timer::Get() == timer) C_Timer::Install(nullptr);
        delete timer;
        g_model = nullptr;
        throw;
    }
    // 7. frames, elapsed and fps start at 0 (their initialisers)
}

C_Model::~C_Model()
{
    g_model = nullptr;
    // the frame-rate font
    fpsFont.reset();
    C_Timer::Install(nullptr);
    delete timer;
}

C_Model* C_Model::GetInstance()
{
    return g_model;
}

void C_Model::SetGameStates(std::vector<Registration> registrations)
{
    g_gameStates = std::move(registrations);
}

void C_Model::SetStateFactoriesForTest(std::vector<Registration> registrations)
{
    g_testStates = std::move(registrations);
}

void C_Model::SetFirstStateForRun(int id, std::function<void()> prepare)
{
    g_firstState = id;
    g_prepareFirstState = std::move(prepare);
}

void C_Model::Update()
{
    // 1. the console
    if (C_Console* console = C_Console::GetInstance()) console->Update();
    // 2. the timer
    timer->Update();
    // 3. the current state, unless the game is paused
    if (g_PauseFlag == 0 && current) current->Update();
    // 4. a pending state change
    C_StateManager::Update();
    // 5. with the console's FPS switch on: the frame-rate text, at most four times a second of game time
    C_Console* console = C_Console::GetInstance();
    if (console && console->ShowFps() && timer->CrossedInterval(0.25, 0))
        g_FrameRateText = "FPS " + DoubleToString(static_cast<double>(fps));
}

void C_Model::Draw()
{
    // 1. the current state
    if (current) current->Draw();
    // 2. with the console's FPS switch on: the frame-rate text at (0, 20)
    C_Console* console = C_Console::GetInstance();
    if (console && console->ShowFps() && fpsFont)
        fpsFont->Render(g_FrameRateText, 0, 20, 0xFFFF00FF, 1.0, 1.0, C_GlyphFont::kFiltered);
    // 3. the frame-rate figure, once a second of real time
    elapsed += static_cast<float>(timer->GetFrameSeconds());
    ++frames;
    if (elapsed >= 1.0f) {
        fps = static_cast<float>(frames) / elapsed;
        elapsed = 0.0f;
        frames = 0;
    }
}
